#pragma once

#include "app/top_bar/top_bar.h"
#include "content/kit/kit.h"

namespace Aerovant::Content {

/// What the bar takes of the screen's top, with the gap beneath it.
inline constexpr float TopBarHeight = 128;

enum class BackButton { Shown, Hidden };

Views::TopBar& AddTopBar(Object& screen, BackButton back = BackButton::Shown);
/// Covers whatever lies beneath the screen, and returns the room below the bar. Add it before the bar.
Object& AddPage(Object& screen);
/// Looks best about six times as wide as high.
Views::FuelTankView& AddFuelTank(Object& parent, std::string name, const Place& place);

}  // namespace Aerovant::Content

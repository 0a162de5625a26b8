#pragma once

#include "content/kit/kit.h"
#include "menus/cards/aircraft_attributes_panel.h"

namespace Aerovant::Content {

inline constexpr float CardHeight = 220;

void BuildAircraftCard(Object& root);
void BuildPartCard(Object& root);

/// The panel's lowest `footerHeight` units are left free.
Views::AircraftAttributesPanel& AddAttributesPanel(Object& parent, Vec2 anchor, Vec2 offset, float footerHeight);

}  // namespace Aerovant::Content

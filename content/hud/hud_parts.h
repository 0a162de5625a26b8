#pragma once

#include "combat/hud/gameplay_view.h"
#include "content/hud/hud_kit.h"

// The parts of the match HUD. Each adds its widgets under `parent` and wires them to the view.
namespace Aerovant::Content::HudKit {

void AddTargeting(Object& parent, Gameplay::GameplayView& view);
void AddAlerts(Object& parent, Gameplay::GameplayView& view);
void AddKillFeed(Object& parent, Gameplay::GameplayView& view);
void AddFlightControls(Object& parent, Gameplay::GameplayView& view);
void AddRadar(Object& parent, Gameplay::GameplayView& view);
void AddConvoyBar(Object& parent, Gameplay::GameplayView& view);
void AddHealth(Object& parent, Gameplay::GameplayView& view);
/// With the respawn panel at its foot. The button that opens it goes under the view's `hud`.
void AddScoreTable(Object& parent, Gameplay::GameplayView& view);
void AddCountdown(Object& parent, Gameplay::GameplayView& view);
void AddResult(Object& parent, Gameplay::GameplayView& view);
/// After `AddResult`, whose panel fills it in.
void AddRankUp(Object& parent, Gameplay::GameplayView& view);

}  // namespace Aerovant::Content::HudKit

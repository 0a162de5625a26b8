#pragma once

#include "engine/ui/ui.h"

// Endless decorative motion. It runs in unscaled time, and ends with its object.
namespace Aerovant::Content {

/// Turns clockwise.
void Spin(Object& node, float secondsPerTurn);
/// Sways between its place and `offset` from it.
void Bob(Object& node, Vec2 offset, float seconds);
/// Fades down to `lowestAlpha` and back.
void Pulse(Object& node, float lowestAlpha, float seconds);

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/core.h"
#include "engine/graphics/material.h"

namespace Aerovant::Content {

/// A blue sky with thin high cloud, which "_Rotation" turns.
SharedMaterial DaySky();

/// The afternoon over the open sea: sun, haze, sky, and clouds that float between heights of 900 and 1,500.
void BuildDaylight(Object& root);

/// Water out to the horizon at the object's height. The waves stay in place when the object moves.
void BuildSea(Object& root);

}  // namespace Aerovant::Content

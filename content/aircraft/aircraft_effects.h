#pragma once

#include "engine/core/core.h"

// The effects that an aircraft's rig creates on its points.
namespace Aerovant::Content {

/// For a nozzle whose opening has a radius of 1.
void BuildAfterburner(Object& root);
void BuildWingTrail(Object& root);
void BuildMuzzleFlash(Object& root);
/// The vapour that boils off the wings while braking.
void BuildBrakeVapour(Object& root);

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// Lets the bot pilot fly the jet on this device, whoever flew it before: nobody, the player or another host.
void HandToBotPilot(Object& jet);

}  // namespace Aerovant::Gameplay::inline GameplayControllers

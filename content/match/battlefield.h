#pragma once

#include "engine/core/core.h"
#include "engine/core/scenes.h"

namespace Aerovant::Content {

/// The strait that the convoy sails through, from west to east along x: sky, sea, islands and spawn points.
void AddBattlefield(Scene& scene);

}  // namespace Aerovant::Content

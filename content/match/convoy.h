#pragma once

#include <vector>

#include "combat/convoy/ship.h"
#include "engine/core/scenes.h"

namespace Aerovant::Content {

/// Three ships at the start of their routes, each with a camera for players who are out of lives.
std::vector<Ref<Gameplay::Ship>> AddConvoy(Scene& scene, Networking::NetworkingManager& network);

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/core.h"
#include "engine/graphics/mesh.h"

namespace Aerovant::Content {

struct IslandShape {
    float radius = 500;  ///< no land lies further from the middle
    float height = 250;  ///< no summit is higher
    int seed = 0;
};

/// An island with beaches and shallows, for an object at sea level. Returns the land, in the object's own space.
SharedMesh BuildIsland(Object& root, IslandShape shape);

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/core.h"
#include "engine/graphics/mesh.h"

namespace Aerovant::Content {

enum class ShipKind { Freighter, Tanker, Escort };

/// What gameplay attaches itself to on a ship.
struct ShipModel {
    struct Part {
        Object& object;     ///< a child of the ship, at the middle of the part
        Object& aftermath;  ///< inactive; activating it turns the part into a burning ruin
        Vec3 size;
    };

    Bounds hull;
    std::vector<Part> parts;  ///< four
};

/// A ship 220 long and 40 wide with its wake, heading along +z with its waterline at y = 0 and its deck at y = 10.
ShipModel BuildShipModel(Object& root, ShipKind kind);

}  // namespace Aerovant::Content

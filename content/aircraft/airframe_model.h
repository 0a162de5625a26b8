#pragma once

#include "content/aircraft/airframe_shapes.h"

namespace Aerovant::Content::Airframe {

/// A mesh in the aircraft's space, with the surfaces that are hinged on it.
struct Assembly {
    struct Hinged;

    SharedMesh mesh;
    std::vector<Hinged> hinged;
};

struct Assembly::Hinged {
    Role role;
    Transform hinge;  ///< flaps and elevators turn about its right axis, the others about its forward axis
    Assembly part;
};

/// A design with all its meshes. It never changes, so every world shares it.
struct Model {
    /// Built on first use, from content/models/aircraft/NAME.json.
    static const Model& Named(const std::string& name);

    Design design;
    std::array<Assembly, 3> levels;  ///< by `Detail`
    SharedMesh whole;                ///< the nearest level in one piece
    SharedMesh landingGear;
};

/// The point and, unless it lies on the centre line, its mirror image.
std::vector<Vec3> OnBothSides(Vec3 point);

}  // namespace Aerovant::Content::Airframe

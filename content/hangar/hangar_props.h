#pragma once

#include "engine/core/core.h"
#include "engine/graphics/graphics.h"

namespace Aerovant::Content {

/// Crates, drums, tool chests and a tug along the hall's walls.
MeshBuilder& AddGroundEquipment(MeshBuilder& hall);

/// What shows through a door at `doorZ`: the apron, the tower, and hills across a bay.
SharedMesh AirfieldMesh(float doorZ);

}  // namespace Aerovant::Content

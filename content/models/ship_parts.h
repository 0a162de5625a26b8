#pragma once

#include "engine/core/core.h"
#include "engine/graphics/mesh.h"

/// What stands on the ships' decks. Each is modelled round its foot, heading along +z.
namespace Aerovant::Content::ShipParts {

/// `palette` chooses among the mixes of colours.
SharedMesh Containers(int palette);
SharedMesh GasTank();
/// A merchant ship's living quarters, bridge and funnel.
SharedMesh Deckhouse(Color funnel);
SharedMesh GunTurret();
SharedMesh MissileBattery();
SharedMesh CommandTower();
SharedMesh Funnels();

}  // namespace Aerovant::Content::ShipParts

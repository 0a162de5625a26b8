#pragma once

#include "combat/targeting/jet_target_system.h"

/// The physics layers of a match. Everything else lies on layer 0.
namespace Aerovant::Content::Layers {

inline constexpr int Sea = 4;
inline constexpr int Projectiles = 9;  ///< they pass through each other
inline constexpr int Land = Gameplay::JetTargetSystem::SightBlockerLayer;

}  // namespace Aerovant::Content::Layers

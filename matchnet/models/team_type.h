#pragma once

#include <cstdint>

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// The side that attacks the convoy, and the side that defends it.
enum class TeamType : int32_t { Attacker = 0, Defender = 1 };

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

#pragma once

#include <cstdint>

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

/// What dealt a hit. `None` is a crash, and `Rifle` the machine gun.
enum class Weapon : int32_t { None = 0, Missile = 1, Rifle = 2 };

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

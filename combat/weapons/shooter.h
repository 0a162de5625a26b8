#pragma once

#include "combat/entities/health_component.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

/// Names the jet behind a hit. One that has left the match has an empty id and name.
DamageSource DescribeShooter(const Object* shooter, Weapon weapon);

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

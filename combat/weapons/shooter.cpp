/*
 * Gathers the identity of whoever fired a weapon, copying what components the shooter has and
 * leaving the other fields at their defaults.
 */
#include "combat/weapons/shooter.h"

#include "combat/entities/jet_components.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

DamageSource DescribeShooter(const Object* shooter, Weapon weapon) {
    DamageSource source;
    source.weapon = weapon;
    // The weapon is set before this exit, so it is known even without a shooter.
    if (!shooter) return source;

    if (const auto* id = shooter->Get<IdComponent>()) source.playerId = id->id;
    if (const auto* name = shooter->Get<NameComponent>()) source.playerName = name->playerName;
    if (const auto* team = shooter->Get<TeamComponent>()) source.team = team->TeamType;
    return source;
}

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

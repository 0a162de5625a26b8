/*
 * Launches missiles from a jet and passes their results back. TryShoot checks that the jet lives
 * and a launcher is loaded, then Shoot creates the missile, fills it with the jet's state and
 * switches it on. Hits and misses come back through this system's own events.
 */
#include "combat/weapons/jet_missile_system.h"

#include "combat/weapons/missile.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void JetMissileSystem::SystemSetup() {
    _healthComponent = Owner().Get<HealthComponent>();
    _missileReloadComponent = Owner().Require<MissileReloadComponent>();
    _physicsComponent = Owner().Require<PhysicsComponent>();
    _teamComponent = Owner().Require<TeamComponent>();
}

void JetMissileSystem::SystemUpdate() {
    for (auto& slot : _missileReloadComponent->slots) slot.Reload(Time::Delta());
}

void JetMissileSystem::TryShoot(TargeteableComponent* target) {
    const bool isDead = _healthComponent && _healthComponent->Health() <= 0;
    // The dead check comes first, so a dead jet does not use up a missile.
    if (!isDead && _missileReloadComponent->TryUnload()) Shoot(target);
}

void JetMissileSystem::Shoot(TargeteableComponent* target) {
    const Object& port = *GameplayAircraftVisuals().NextMissilePortTransform(_missileShotCount++);
    Object& object = Instantiate(weaponData->MissilePrefab(), port.Position(), LookRotation(Owner().Forward()));

    auto& missile = object.Require<MissileComponent>();
    missile.Shooter = Owner();
    missile.SetTarget(target);
    missile.speed = Length(_physicsComponent->velocity);
    missile.damageMultiplier = GameplayJetData().totalAttributes.FirePower;
    object.Require<TeamComponent>().TeamType = _teamComponent->TeamType;

    auto& movement = object.Require<MissileMovementSystem>();
    movement.missileData = _missileReloadComponent->CurrentSlot().missileData;
    // The cref forwards to the event itself rather than to a copy of it.
    movement.OnHitTarget.Add(*this, std::cref(OnHit));
    movement.OnMissedTarget.Add(*this, std::cref(OnMiss));

    // Comes last, so whatever runs on activation finds shooter, target and data filled in.
    object.SetActive(true);
    OnShot(missile);
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

/*
 * Fires a jet's gun at a set pace and decides when to fire. AutoShootSystem follows the gun target
 * in TargetAimComponent and starts or stops MachineGunSystem, which spawns a bullet each time its
 * cooldown runs out.
 */
#include "combat/weapons/machine_gun_system.h"

#include "combat/weapons/bullet.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void MachineGunSystem::SystemUpdate() {
    if (!_shooting) return;
    // Runs only while shooting, so stopping and starting again does not skip the wait. With a
    // cooldown of 0.1 s and frames of 0.04 s, the gun fires on every third frame.
    _timer -= Time::Delta();
    if (_timer <= 0) Shoot();
}

void MachineGunSystem::StartShooting(Template bulletPrefab, Ref<Object> target) {
    _bulletPrefab = std::move(bulletPrefab);
    _target = std::move(target);
    // A new target during fire replaces the old one without raising the event again.
    if (!std::exchange(_shooting, true)) OnStartedShooting();
}

void MachineGunSystem::StopShooting() {
    if (std::exchange(_shooting, false)) OnStoppedShooting();
}

void MachineGunSystem::Shoot() {
    const JetMachineGunConfig& gun = jetWeaponData->MachineGun();
    const Object& port = *GameplayAircraftVisuals().NextGunSlotTransform(_bulletCount);
    Vec3 direction = port.Forward();
    // A factor of 0 fires along the barrel, 1 straight at the target.
    if (_target) direction = Lerp(direction, Normalized(_target->Position() - port.Position()), gun.AutoAimFactor);

    const Object& bullet = Instantiate(_bulletPrefab, port.Position(), LookRotation(direction));
    auto& origin = bullet.Require<BulletComponent>();
    origin.Shooter = Owner();
    origin.ShooterGameplayJetData = GameplayJetData();
    // A replica's bullet has no BulletMovementSystem, and so reports no hit here.
    if (auto* const movement = bullet.Get<BulletMovementSystem>()) {
        movement->OnBulletHit.Add(*this, [this](Object& entity, float) { OnBulletHit(entity); });
    }

    // Listeners get the same number that chose the gun port, so the count goes up only afterwards.
    OnShot(_bulletCount);
    ++_bulletCount;
    _timer = gun.BulletCooldown;
}

void AutoShootSystem::SystemSetup() {
    _machineGunSystem = Owner().Require<MachineGunSystem>();
    _targetAimComponent = Owner().Require<TargetAimComponent>();
}

void AutoShootSystem::SystemUpdate() {
    const Ref<TargeteableComponent>& target = _targetAimComponent->CurrentMachineGunTarget;
    // A target that has left the match reads as none on both sides, so "none" is never taken for "unchanged".
    if (!target) {
        _machineGunSystem->StopShooting();
    } else if (target != _currentTarget) {
        _machineGunSystem->StartShooting(jetWeaponData->BulletPrefab(), target->TargetTransform);
    }
    _currentTarget = target;
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

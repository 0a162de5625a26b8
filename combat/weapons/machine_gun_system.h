#pragma once

#include "app/data/tuning/jet_weapon_data.h"
#include "combat/entities/jet_system.h"
#include "combat/targeting/target_aim_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Fires a stream of bullets from the aircraft's gun ports in turn.
class MachineGunSystem : public JetSystem {
public:
    void SystemUpdate() override;

    /// Bullets leave turned partly towards `target`, if there is one.
    void StartShooting(Template bulletPrefab, Ref<Object> target);
    void StopShooting();
    void Shoot();
    bool Shooting() const { return _shooting; }

    Event<int> OnShot;  ///< with the number of bullets fired before
    Event<> OnStartedShooting;
    Event<> OnStoppedShooting;
    Event<Object&> OnBulletHit;  ///< with the entity that one of its bullets damaged

    const JetWeaponData* jetWeaponData = nullptr;

private:
    Template _bulletPrefab;
    Ref<Object> _target;
    float _timer = 0;
    int _bulletCount = 0;
    bool _shooting = false;
};

/// Fires the machine gun whenever the target scan has something in its sights.
class AutoShootSystem : public JetSystem {
public:
    void SystemSetup() override;
    void SystemUpdate() override;

    const JetWeaponData* jetWeaponData = nullptr;

private:
    Ref<MachineGunSystem> _machineGunSystem;
    Ref<TargetAimComponent> _targetAimComponent;
    Ref<TargeteableComponent> _currentTarget;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

#pragma once

#include "app/data/tuning/jet_weapon_data.h"
#include "combat/entities/health_component.h"
#include "combat/entities/jet_components.h"
#include "combat/entities/jet_system.h"
#include "combat/flight/flight_components.h"
#include "combat/targeting/targeteable_component.h"
#include "combat/weapons/missile_reload_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Reloads and launches a jet's missiles. Without a target a missile flies straight.
class JetMissileSystem : public JetSystem {
public:
    void SystemSetup() override;
    void SystemUpdate() override;

    /// Does nothing while the jet is dead or no launcher is loaded.
    void TryShoot(TargeteableComponent* target);
    /// Launches whatever the state of the launchers.
    void Shoot(TargeteableComponent* target);

    Event<MissileComponent&> OnShot;
    Event<> OnHit;
    Event<> OnMiss;

    const JetWeaponData* weaponData = nullptr;

private:
    Ref<HealthComponent> _healthComponent;
    Ref<MissileReloadComponent> _missileReloadComponent;
    Ref<PhysicsComponent> _physicsComponent;
    Ref<TeamComponent> _teamComponent;
    int _missileShotCount = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

#pragma once

#include "app/data/tuning/jet_weapon_data.h"
#include "app/data/tuning/projectile_data.h"
#include "combat/entities/jet_components.h"
#include "combat/entities/jet_system.h"
#include "combat/targeting/target_aim_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Scans the other team every frame for what the gun can hit and what the missiles can see.
class JetTargetSystem : public JetSystem {
public:
    /// Colliders on this layer block the line of sight.
    static constexpr int SightBlockerLayer = 10;

    void SystemSetup() override;
    void SystemUpdate() override;

    /// Where to point the nose so that bullets meet the target.
    Vec3 GetLeadIndicatorWorldPosition(const TargeteableComponent& target) const;
    /// Whether the line of the nose passes close enough to the target for the gun to fire.
    bool IsAimingAtTargetSphere(const TargeteableComponent& target) const;

    static const std::vector<TargeteableComponent*>& AllTargeteables() {
        return TargeteableComponent::TargeteablesPool();
    }
    /// Everything in the missiles' cone and range.
    const TargetList& TargeteablesInSight() const { return _targeteablesInSight; }
    const TargetList& MachineGunTargets() const { return _targetAimComponent->MachineGunTargets; }

    const JetWeaponData* jetWeaponData = nullptr;
    const BulletData* bulletData = nullptr;

private:
    struct Sphere {
        Vec3 centre;
        float radius;
    };

    bool IsEnemy(const TargeteableComponent& target) const;
    Sphere TargetSphere(const TargeteableComponent& target) const;
    void ShowDebugSphere(const TargeteableComponent& target) const;
    void UpdateMissileTarget(TargeteableComponent* best);

    Ref<TeamComponent> _teamComponent;
    Ref<TargetAimComponent> _targetAimComponent;
    Ref<Object> _jetTransform;
    TargetList _targeteablesInSight;
    float _machineGunAngleCos = 1;
    float _missileAngleCos = 1;
    bool _isPlayer = false;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

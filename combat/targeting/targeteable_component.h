#pragma once

#include <vector>

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {
class MissileComponent;
}

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// Something that weapons can aim at and that the HUD marks: a jet, a ship part or a whole ship.
class TargeteableComponent : public Component {
public:
    /// Every enabled target, in the order of enabling.
    static const std::vector<TargeteableComponent*>& TargeteablesPool();

    void Enabled() override;
    void Disabled() override;
    void Update() override;

    Vec3 AimPoint() const { return TargetTransform->Position(); }
    bool CanBeAttacked() const { return !OuterFollowOnly && !HideTarget; }

    void LockedIn();
    void LockedOut();
    /// Some jet holds this as its missile target.
    bool HasMissileLock() const { return _missilesLocked > 0; }

    void AddMissile(const MissileComponent& missile);
    void RemoveMissile(const MissileComponent& missile);
    /// The missiles simulated on this device that are homing on it. Each takes itself off before it is gone.
    const std::vector<const MissileComponent*>& TargetedMissiles() const { return _targetedMissiles; }
    float TimeSinceLastMissile() const { return _timeSinceLastMissile; }

    Event<> OnLockedIn;
    Event<> OnLockedOut;
    Event<> OnMissileFollowing;
    Event<> OnMissileLost;

    Ref<Object> TargetTransform;
    Ref<Object> DebugTargetSphere;  ///< optional
    bool ShowInfoIndicator = false;
    bool IsPlayerVisionBlocked = false;
    bool OuterFollowOnly = false;  ///< only an off-screen marker, never a weapon's target
    bool OuterFollowIsShip = false;
    bool HideFromOuterFollow = false;
    bool HideTarget = false;  ///< while it is dead
    bool ShowLeadIndicator = true;

private:
    std::vector<const MissileComponent*> _targetedMissiles;
    float _timeSinceLastMissile = 0;
    int _missilesLocked = 0;
};

using TargetList = std::vector<Ref<TargeteableComponent>>;

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

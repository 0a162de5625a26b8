#pragma once

#include "combat/targeting/targeteable_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// What a jet is aiming at, and for how long it has been.
class TargetAimComponent : public Component {
public:
    void Update() override;

    /// The target that the missiles are locking on to, or null.
    TargeteableComponent* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(TargeteableComponent* target);
    /// The best missile target of the last scan, or null.
    TargeteableComponent* NextTarget() const { return _nextTarget.Get(); }
    void SetNextTarget(TargeteableComponent* target);

    float TimeAiming() const { return _timeAiming; }
    void ResetTimer() { _timeAiming = 0; }
    /// How long the next target has stayed the same.
    float TimeChangingTarget() const { return _timeChangingTarget; }
    void SetTimeChangingTarget(float seconds) { _timeChangingTarget = seconds; }

    Ref<TargeteableComponent> CurrentMachineGunTarget;
    TargetList MachineGunTargets;  ///< everything in the gun's cone and range

private:
    Ref<TargeteableComponent> _currentTarget;
    Ref<TargeteableComponent> _nextTarget;
    float _timeAiming = 0;
    float _timeChangingTarget = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

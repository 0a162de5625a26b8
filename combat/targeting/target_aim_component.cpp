/*
 * Times how long the current and next missile targets have been held, restarting a clock when its
 * target changes.
 */
#include "combat/targeting/target_aim_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

void TargetAimComponent::Update() {
    if (_currentTarget) _timeAiming += Time::Delta();
    if (_nextTarget) _timeChangingTarget += Time::Delta();
}

void TargetAimComponent::SetCurrentTarget(TargeteableComponent* target) {
    // The scan may pass the same target every frame: without this return the clock would keep
    // restarting and the lock events would repeat.
    if (_currentTarget.Get() == target) return;
    if (_currentTarget) _currentTarget->LockedOut();
    _currentTarget = target;
    if (target) target->LockedIn();
    _timeAiming = 0;
}

void TargetAimComponent::SetNextTarget(TargeteableComponent* target) {
    if (_nextTarget.Get() == target) return;
    _nextTarget = target;
    _timeChangingTarget = 0;
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

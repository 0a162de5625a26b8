/*
 * Keeps the world's list of enabled targets, and tracks the locks and missiles aimed at each.
 */
#include "combat/targeting/targeteable_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {
namespace {

struct TargetPool {
    std::vector<TargeteableComponent*> targets;
};

}  // namespace

// Enabling or disabling a target changes this vector, so do neither while looping over it.
const std::vector<TargeteableComponent*>& TargeteableComponent::TargeteablesPool() {
    return WorldState<TargetPool>().targets;
}

void TargeteableComponent::Enabled() {
    WorldState<TargetPool>().targets.push_back(this);
}

void TargeteableComponent::Disabled() {
    std::erase(WorldState<TargetPool>().targets, this);
}

void TargeteableComponent::Update() {
    // Stays at 0 while a missile follows, and counts up once the last is gone.
    _timeSinceLastMissile = _targetedMissiles.empty() ? _timeSinceLastMissile + Time::Delta() : 0;
}

void TargeteableComponent::LockedIn() {
    // Listeners run before the count changes, so HasMissileLock still answers from the old count.
    OnLockedIn();
    ++_missilesLocked;
}

void TargeteableComponent::LockedOut() {
    OnLockedOut();
    --_missilesLocked;
}

void TargeteableComponent::AddMissile(const MissileComponent& missile) {
    _targetedMissiles.push_back(&missile);
    OnMissileFollowing();
}

void TargeteableComponent::RemoveMissile(const MissileComponent& missile) {
    // A missile that is not listed raises no event, so removing it twice reports one loss.
    if (std::erase(_targetedMissiles, &missile) > 0) OnMissileLost();
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

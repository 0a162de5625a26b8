/*
 * Hands the flight's animation values to the aircraft model on each system update, and drives the
 * player's speed lines from the throttle. Setup must come first, as it finds the animation
 * component and decides whether this is the player's jet.
 */
#include "combat/effects/animation_system.h"

#include "combat/entities/jet_components.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void AnimationSystem::SystemSetup() {
    _animationComponent = Owner().Require<AnimationComponent>();
    _isPlayer = Owner().Get<PlayerJetComponent>() != nullptr;
}

void AnimationSystem::SystemUpdate() {
    UpdateSpeedEffect();

    const AnimationComponent& animation = *_animationComponent;
    IGameplayAircraftVisuals& visuals = GameplayAircraftVisuals();
    visuals.UpdateAfterBurn(animation.afterBurnIntensity);
    visuals.UpdateWingRotators(animation.afterBurnIntensity);
    visuals.UpdateFlaps(animation.flapLeftRotation, animation.flapRightRotation);
    visuals.UpdateElevators(animation.elevatorRotation);
    visuals.UpdateRudder(animation.rudderRotation);
    visuals.UpdateBreak(animation.isBraking);
}

void AnimationSystem::UpdateSpeedEffect() {
    // Other jets have no velocityEffect, so they must leave before it is used.
    if (!_isPlayer) return;
    constexpr float FirstThrottle = 0.8f;
    const float throttle = jetBoosterData->input;
    velocityEffect->Owner().SetActive(throttle >= FirstThrottle);
    // The lines fade in from the threshold: throttle 0.9 lies halfway from 0.8 to 1, which gives
    // an alpha of 0.15.
    velocityEffect->settings.startColor.a = Lerp(0, 0.3f, InverseLerp(FirstThrottle, 1, throttle));
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

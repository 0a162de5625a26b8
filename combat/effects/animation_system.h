#pragma once

#include "combat/entities/jet_system.h"
#include "combat/flight/flight_components.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Shows the flight on the aircraft model, and the player's speed as lines in the air.
class AnimationSystem : public JetSystem {
public:
    void SystemSetup() override;
    void SystemUpdate() override;
    void UpdateSpeedEffect();

    /// The aircraft model.
    Object& JetTransform() const { return GameplayAircraftVisuals().GetJetTransform(); }
    Vec3 GetForwardWorldPosition(float distance) const {
        return JetTransform().Position() + JetTransform().Forward() * distance;
    }

    Ref<JetBoosterComponent> jetBoosterData;
    Ref<ParticleSystem> velocityEffect;  ///< only on the player's jet

private:
    Ref<AnimationComponent> _animationComponent;
    bool _isPlayer = false;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

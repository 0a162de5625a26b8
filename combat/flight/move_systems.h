#pragma once

#include "app/data/tuning/flight_data.h"
#include "combat/entities/jet_system.h"
#include "combat/flight/flight_components.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// What the two flight models share. Flight is no rigid-body simulation: each step turns the velocity by the stick,
/// adds thrust, gravity and drag, and points the nose along the result. The model under the root only poses.
template <class Data>
class MoveSystem : public JetSystem {
public:
    void SystemSetup() override;

    const Data* data = nullptr;

protected:
    /// Measures the lift and sets the thrust; returns the acceleration that they and gravity give.
    Vec3 UpdateForces();
    /// Turns the velocity by the stick, yawing about `up`, and advances it by one step.
    void Steer(Vec3 up, float agility, Vec3 acceleration);
    void Advance(Vec3 up);
    /// Eases the model sideways by `sway` and into a bank, as far as the lift allows.
    void PoseModel(float sway, float bankDegrees);
    /// `aileron` moves the flaps against each other; the air brake raises both by `brakeFlaps`.
    void Animate(float elevator, float aileron, float brakeFlaps);
    /// Degrees, at full input and a sensitivity of 1.
    float TurnPerStep() const;

    Ref<PhysicsComponent> _physics;
    Ref<AnimationComponent> _animation;
    Ref<JetSteerComponent> _jetSteerComponent;
    Ref<JetBoosterComponent> _jetBooster;
    Ref<Object> _jetTransform;

private:
    float ThrustClamp() const { return GameplayJetData().totalAttributes.ThrustClamp(); }
};

/// The stick pitches and yaws the jet, and the wings level by themselves.
class BasicMoveSystem : public MoveSystem<BasicMoveData> {
public:
    void SystemSetup() override;
    void SystemFixedUpdate() override;

private:
    /// Returns this step's up vector.
    Vec3 Level();

    Ref<BasicMoveComponent> _component;
};

/// Tilting the device rolls the jet; the stick pitches and yaws it.
class HybridMoveSystem : public MoveSystem<AdvancedMoveData> {
public:
    void SystemSetup() override;
    void SystemFixedUpdate() override;

private:
    Ref<GyroComponent> _gyroComponent;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

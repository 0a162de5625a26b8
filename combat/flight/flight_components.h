#pragma once

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {
inline namespace MovementControl {

/// A jet's motion.
struct PhysicsComponent : Component {
    /// Integrates one fixed step exactly. `drag` is the fraction of the speed that a second takes away.
    void ApplyAcceleration(Vec3 newAcceleration, float drag);
    /// The speed at which drag balances a steady acceleration.
    static float GetStableVelocity(float thrust, float drag) { return (1 - drag) * thrust / drag; }

    bool disablePhysics = false;  ///< the jet hangs where it is
    Vec3 velocity{0};
    Vec3 acceleration{0};
    float thrust = 0;
    float airSupport = 0;  ///< lift, 0..1
    float maxVelocity = 0;
};

/// The stick.
struct JetSteerComponent : Component {
    Vec2 input{0};                 ///< x yaws right, y pitches up
    bool active = false;           ///< a finger holds it
    bool isPlayerSteered = false;  ///< the player's control settings apply
};

/// The throttle lever.
struct JetBoosterComponent : Component {
    float input = 0;  ///< 0..1
    bool braking = false;
};

/// The device's tilt.
struct GyroComponent : Component {
    Vec3 input{0};  ///< x is pitch and z is roll, each -1..1
};

/// How the basic flight model keeps the wings level.
struct BasicMoveComponent : Component {
    float freedom = 0;        ///< how far the jet may hold its own roll, 0..1
    float reorientSpeed = 0;  ///< radians a second
    bool isReorienting = false;
};

}  // namespace MovementControl

/// What the flight asks of the aircraft model. Deflections run from about -1 to 1.
struct AnimationComponent : Component {
    float afterBurnIntensity = 0;
    float elevatorRotation = 0;
    float flapLeftRotation = 0;
    float flapRightRotation = 0;
    float rudderRotation = 0;
    bool isBraking = false;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

/*
 * Tuning assets for the two flight models and the jet's movement. Plain numbers sit in a JSON
 * record that a configuration can replace, while the curves are members of the asset itself, so
 * loading a record leaves them untouched. The base template serves the values that both flight
 * models share, and each derived class adds its own.
 */
#pragma once

#include "app/data/remote_config/remote_configurable_data.h"
#include "engine/core/curve.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

/// What both flight models tune. Drags are the fraction of the speed lost in a second, strictly between 0 and 1.
template <class Config>
class FlightModelData : public RemoteConfigurableData<Config> {
public:
    // The base class depends on Config, so `this->` is needed for the compiler to look
    // RemoteConfig() up there. Config must have a field of each name used here.
    float PitchSensitivity() const { return this->RemoteConfig().PitchSensitivity; }
    float YawSensitivity() const { return this->RemoteConfig().YawSensitivity; }
    // With a drag of 0.3, a speed of 100 falls to 70 after one second and to 49 after two.
    float DragBraking() const { return this->RemoteConfig().DragBraking; }
    float DragIdle() const { return this->RemoteConfig().DragIdle; }
    float GravityForce() const { return this->RemoteConfig().GravityForce; }
    float MaxHeight() const { return this->RemoteConfig().MaxHeight; }
    const Curve& AirSupportHeightCurve() const { return airSupportHeightCurve; }
    const Curve& AirSupportVelocityCurve() const { return airSupportVelocityCurve; }

    // Set on the asset after Author returns it, since the record does not contain it. With a
    // MaxHeight of 2000, a height of 500 is read at 0.25.
    Curve airSupportHeightCurve;    ///< lift by fraction of `MaxHeight`
    Curve airSupportVelocityCurve;  ///< lift by fraction of the top speed
};

// Field names shared with the other flight record must stay the same in both, because
// FlightModelData reads them by name.
struct BasicControlsConfig {
    float BrakingAgility = 0;
    float PitchSensitivity = 0;
    float YawSensitivity = 0;
    float DragBraking = 0;
    float DragIdle = 0;
    float GravityForce = 0;
    float MaxHeight = 0;
    JSON_FIELDS(BrakingAgility, PitchSensitivity, YawSensitivity, DragBraking, DragIdle, GravityForce, MaxHeight)
};

class BasicMoveData : public FlightModelData<BasicControlsConfig> {
public:
    // No `this->` here: the base is a concrete instantiation, so ordinary lookup finds
    // RemoteConfig().
    float BrakingAgility() const { return RemoteConfig().BrakingAgility; }
    const Curve& FreedomCurve() const { return freedomCurve; }

    Curve freedomCurve;  ///< how much of its own roll the jet keeps, by `BasicMoveComponent::freedom`
};

// Has thrust and roll sensitivities in place of the basic record's BrakingAgility; the other six
// fields are common to both.
struct AdvancedControlsConfig {
    float ThrustSensitivity = 0;
    float PitchSensitivity = 0;
    float RollSensitivity = 0;
    float YawSensitivity = 0;
    float DragBraking = 0;
    float DragIdle = 0;
    float GravityForce = 0;
    float MaxHeight = 0;
    JSON_FIELDS(ThrustSensitivity, PitchSensitivity, RollSensitivity, YawSensitivity, DragBraking, DragIdle,
                GravityForce, MaxHeight)
};

class AdvancedMoveData : public FlightModelData<AdvancedControlsConfig> {
public:
    float ThrustSensitivity() const { return RemoteConfig().ThrustSensitivity; }
    float RollSensitivity() const { return RemoteConfig().RollSensitivity; }
};

struct JetMovementConfig {
    float NormalThrust = 0;
    float MaximumThrust = 0;
    float AccelerationLerp = 0;
    float DeaccelerationLerp = 0;
    float PitchAgility = 0;
    float RollAgility = 0;
    float YawAgility = 0;
    float MaxHeight = 0;
    float GravityForce = 0;
    float FreeFallRotationAcc = 0;
    // A field missing from this list would not take part in the JSON conversion, so extend it
    // together with the struct.
    JSON_FIELDS(NormalThrust, MaximumThrust, AccelerationLerp, DeaccelerationLerp, PitchAgility, RollAgility,
                YawAgility, MaxHeight, GravityForce, FreeFallRotationAcc)
};

/// Part of the remote configuration, though neither flight model reads it.
class JetMovementData : public RemoteConfigurableData<JetMovementConfig> {
public:
    // Reads the record afresh, as do the other number accessors here, so a loaded configuration
    // shows at the next call.
    float NormalThrust() const { return RemoteConfig().NormalThrust; }
    float MaximumThrust() const { return RemoteConfig().MaximumThrust; }
    float AccelerationLerp() const { return RemoteConfig().AccelerationLerp; }
    float DeaccelerationLerp() const { return RemoteConfig().DeaccelerationLerp; }
    float PitchAgility() const { return RemoteConfig().PitchAgility; }
    float RollAgility() const { return RemoteConfig().RollAgility; }
    float YawAgility() const { return RemoteConfig().YawAgility; }
    float MaxHeight() const { return RemoteConfig().MaxHeight; }
    float GravityForce() const { return RemoteConfig().GravityForce; }
    float FreeFallRotationAcc() const { return RemoteConfig().FreeFallRotationAcc; }
    const Curve& AirSupportOverVelocityCurve() const { return airSupportOverVelocityCurve; }
    const Curve& AirSupportOverHeightCurve() const { return airSupportOverHeightCurve; }

    // Outside the record like the flight models' curves, so references to them survive a Load.
    Curve airSupportOverVelocityCurve;
    Curve airSupportOverHeightCurve;
};

/// How the on-screen stick's travel becomes steering input.
struct AnalogStickData {
    // This struct is no RemoteConfigurableData: it has no key or record, and a loaded
    // configuration cannot change the curve.
    Curve inputCurve;
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

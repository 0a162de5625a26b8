/*
 * Carries the tuning values of the camera, its shake and the reticles from the remote
 * configuration to the code that uses them. A plain struct holds the values and lists their names
 * for JSON; the class derives from the remote config base with that struct as its type. The
 * getters keep no copy: they ask `RemoteConfig()` at every call and so return what it holds at
 * that moment. A new value needs a member, an entry in the JSON list and a getter.
 */
#pragma once

#include "app/data/remote_config/base_types.h"
#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

/// Easing and smoothing factors apply once per fixed step.
struct JetCameraConfig {
    float ZoomedInFov = 0;
    float ZoomOutDelay = 0;
    // Being applied per step and not per second, the factor ties the pace to the step length:
    // twice as many steps a second apply it twice as often.
    float ZoomLerpAnimationFactor = 0;
    float PositionDistance = 0;
    float LookAtDistance = 0;
    float PositionLerpXY = 0;
    float LookAtLerp = 0;
    float ShakePivotDistance = 0;
    float ShakeVelocity = 0;  ///< seconds between new shake angles
    float ShakeIntensity = 0;
    float ShakeAngleVariance = 0;
    float ShakePeakHighAcceleration = 0;
    float ShakePeakLowAcceleration = 0;
    float ShakeAccelerationHighSlowdownFactor = 0;
    float ShakeAccelerationLowSlowdownFactor = 0;
    // The ranges have no initialiser here, unlike the scalars, which start at 0; they start as
    // `FloatRange` itself sets them up.
    FloatRange EnemyReticleSize;
    FloatRange OuterFollowDistance;
    FloatRange ReticleInfoDistance;
    float InnerReticleDistance = 0;
    float OuterReticleDistance = 0;
    JSON_FIELDS(ZoomedInFov, ZoomOutDelay, ZoomLerpAnimationFactor, PositionDistance, LookAtDistance, PositionLerpXY,
                LookAtLerp, ShakePivotDistance, ShakeVelocity, ShakeIntensity, ShakeAngleVariance,
                ShakePeakHighAcceleration, ShakePeakLowAcceleration, ShakeAccelerationHighSlowdownFactor,
                ShakeAccelerationLowSlowdownFactor, EnemyReticleSize, OuterFollowDistance, ReticleInfoDistance,
                InnerReticleDistance, OuterReticleDistance)
};

/// The chase camera, and the distances at which the targeting HUD draws its reticles.
class JetCameraData : public RemoteConfigurableData<JetCameraConfig> {
public:
    float ZoomedInFov() const { return RemoteConfig().ZoomedInFov; }
    float ZoomOutDelay() const { return RemoteConfig().ZoomOutDelay; }
    float ZoomLerpAnimationFactor() const { return RemoteConfig().ZoomLerpAnimationFactor; }
    // The getters for position, look-at and pivot add the prefix `Camera`, while the field, and so
    // the name in the JSON list, goes without it.
    float CameraPositionDistance() const { return RemoteConfig().PositionDistance; }
    float CameraLookAtDistance() const { return RemoteConfig().LookAtDistance; }
    float CameraPositionLerpXY() const { return RemoteConfig().PositionLerpXY; }
    float CameraLookAtLerp() const { return RemoteConfig().LookAtLerp; }
    float CameraShakePivotDistance() const { return RemoteConfig().ShakePivotDistance; }
    float ShakeVelocity() const { return RemoteConfig().ShakeVelocity; }
    float ShakeIntensity() const { return RemoteConfig().ShakeIntensity; }
    float ShakeAngleVariance() const { return RemoteConfig().ShakeAngleVariance; }
    float ShakePeakHighAcceleration() const { return RemoteConfig().ShakePeakHighAcceleration; }
    float ShakePeakLowAcceleration() const { return RemoteConfig().ShakePeakLowAcceleration; }
    float ShakeAccelerationHighSlowdownFactor() const { return RemoteConfig().ShakeAccelerationHighSlowdownFactor; }
    float ShakeAccelerationLowSlowdownFactor() const { return RemoteConfig().ShakeAccelerationLowSlowdownFactor; }
    FloatRange EnemyReticleSize() const { return RemoteConfig().EnemyReticleSize; }
    FloatRange OuterFollowDistance() const { return RemoteConfig().OuterFollowDistance; }
    FloatRange ReticleInfoDistance() const { return RemoteConfig().ReticleInfoDistance; }
    float InnerReticleDistance() const { return RemoteConfig().InnerReticleDistance; }
    float OuterReticleDistance() const { return RemoteConfig().OuterReticleDistance; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

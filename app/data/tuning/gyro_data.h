#pragma once

#include "app/data/remote_config/base_types.h"
#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct BezierControlConfig {
    Point2D P1;
    Point2D P2;
    JSON_FIELDS(P1, P2)
};

struct GyroAxisConfig {
    float Clamp = 0;  ///< the tilt, in g, that gives full input
    BezierControlConfig BezierControl;
    JSON_FIELDS(Clamp, BezierControl)
};

struct GyroConfig {
    GyroAxisConfig Roll;
    GyroAxisConfig Pitch;
    JSON_FIELDS(Roll, Pitch)
};

/// How tilting the device becomes flight input.
class GyroData : public RemoteConfigurableData<GyroConfig> {
public:
    const GyroAxisConfig& Roll() const { return RemoteConfig().Roll; }
    const GyroAxisConfig& Pitch() const { return RemoteConfig().Pitch; }

    float GetRollCurveValue(float t) const {
        return GetBezierCurveValue(t, Roll().BezierControl.P1, Roll().BezierControl.P2);
    }
    float GetPitchCurveValue(float t) const {
        return GetBezierCurveValue(t, Pitch().BezierControl.P1, Pitch().BezierControl.P2);
    }

    /// The height at `t` of the cubic curve from (0, 0) to (1, 1) with these control points.
    static float GetBezierCurveValue(float t, Vec2 p1, Vec2 p2) {
        const float rest = 1 - t;
        return 3 * rest * rest * t * p1.y + 3 * rest * t * t * p2.y + t * t * t;
    }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

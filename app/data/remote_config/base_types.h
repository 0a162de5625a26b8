/*
 * Small value types that tuning records embed, each listing its fields for JSON so that it can be
 * nested in a larger record.
 */
#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig::inline BaseTypes {

struct FloatRange {
    float Min = 0;
    float Max = 0;
    JSON_FIELDS(Min, Max)

    float RangeLength() const { return Max - Min; }

    static float InverseLerp(FloatRange range, float value) { return Engine::InverseLerp(range.Min, range.Max, value); }
    static float Lerp(FloatRange range, float value) { return Engine::Lerp(range.Min, range.Max, value); }
    // Takes the value first, unlike the two helpers above, which take the range first.
    static float Clamp(float value, FloatRange range) { return Engine::Clamp(value, range.Min, range.Max); }
};

struct Point2D {
    float X = 0;
    float Y = 0;
    JSON_FIELDS(X, Y)

    operator Vec2() const { return {X, Y}; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig::inline BaseTypes

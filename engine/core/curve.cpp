/*
 * Builds keys with slopes and evaluates the cubic Hermite segment around a given time.
 */
#include "engine/core/curve.h"

namespace Engine {

Curve::Curve() : Curve(Linear({{0, 0}, {1, 1}})) {}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    for (const Vec2& point : points) {
        float slope = 0;
        // Equal slopes at both ends make the cubic a straight line. Neighbouring points need
        // different x, which is the divisor.
        if (!keys.empty()) slope = keys.back().outSlope = (point.y - keys.back().value) / (point.x - keys.back().time);
        keys.push_back({point.x, point.y, slope});
    }
    return Curve(std::move(keys));
}

Curve Curve::EaseInOut(Vec2 from, Vec2 to) {
    // Slopes stay 0, so the default curve starts and ends flat: at 0.25 it gives 0.15625.
    return Curve({{from.x, from.y}, {to.x, to.y}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even if keys
    // share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, s = 1 - t;
    return s * s * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((1 + 2 * s) * b.value - s * span * b.inSlope);
}

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A function of one variable, as cubic segments between keys. It is flat before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve();
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Straight segments through the points.
    static Curve Linear(const std::vector<Vec2>& points);
    static Curve EaseInOut(Vec2 from = {0, 0}, Vec2 to = {1, 1});

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace Engine

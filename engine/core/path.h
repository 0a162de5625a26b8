#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A smooth curve through a list of points, addressed by the fraction of its length. Fractions stop at 0 and 1.
class Path {
public:
    /// With fewer than two points it stays at that point, or at the origin.
    explicit Path(const std::vector<Vec3>& points = {});

    float TotalLength() const { return _samples.back().distance; }
    Vec3 PointAt(float fraction) const { return SampleAt(fraction).point; }
    /// Upright, and facing along the curve.
    Quat RotationAt(float fraction) const { return LookRotation(SampleAt(fraction).direction); }

private:
    struct Sample {
        float distance;
        Vec3 point;
        Vec3 direction;
    };

    Sample SampleAt(float fraction) const;

    std::vector<Sample> _samples;
};

}  // namespace Engine

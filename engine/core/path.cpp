/*
 * Fits a cubic between each pair of neighbouring points, flattens it into samples with running
 * distances, and answers queries by searching those distances. Equal steps in fraction therefore
 * cover nearly equal lengths, however the points are spaced. The constructor stores at least one
 * sample, which the queries rely on.
 */
#include "engine/core/path.h"

namespace Engine {
namespace {

constexpr int SamplesPerSegment = 32;

}  // namespace

Path::Path(const std::vector<Vec3>& points) {
    const auto tangentAt = [&](size_t i) {
        // Inner points use both neighbours, end points only one. For x values 0, 1, 4 the tangents
        // at the first two are 1 and 2. With a single point the divisor would be 0, so callers
        // check the size first.
        const size_t before = i > 0 ? i - 1 : i, after = std::min(i + 1, points.size() - 1);
        return (points[after] - points[before]) / static_cast<float>(after - before);
    };

    _samples.push_back(
        {0, points.empty() ? Vec3(0) : points[0], points.size() < 2 ? Axis::Forward : Normalized(tangentAt(0))});
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The cubic points[i] + a t + b t² + c t³ that meets both ends with their tangents.
        const Vec3 chord = points[i + 1] - points[i];
        const Vec3 a = tangentAt(i);
        // For x values 0, 1, 4 the first segment has a = 1, c = 1 + 2 - 2 = 1 and b = -1: at t = 1
        // it has moved by 1 and its slope is 2, as required.
        const Vec3 c = a + tangentAt(i + 1) - 2.f * chord;
        const Vec3 b = chord - a - c;
        for (int step = 1; step <= SamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSegment;
            const Vec3 point = points[i] + (a + (b + c * t) * t) * t;
            const float distance = _samples.back().distance + Distance(_samples.back().point, point);
            _samples.push_back({distance, point, Normalized(a + (2.f * b + 3.f * c * t) * t)});
        }
    }
}

Path::Sample Path::SampleAt(float fraction) const {
    const float distance = Clamp01(fraction) * TotalLength();
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    // The end is reached at fraction 1 or on a path without length. Otherwise next lies past the
    // first sample, whose distance is 0, so a previous one exists.
    if (next == _samples.end()) return _samples.back();

    const Sample& previous = *std::prev(next);
    const float t = InverseLerp(previous.distance, next->distance, distance);
    return {distance, Lerp(previous.point, next->point, t), Lerp(previous.direction, next->direction, t)};
}

}  // namespace Engine

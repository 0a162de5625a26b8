/*
 * Converts between unit directions and points of a disc, with the height held in the point's
 * distance from the middle, and rotates flat vectors.
 */
#include "netlib/sync/helpers/vector_ext.h"

namespace SyncKit {

Vec2 Vector3Ext::NormalizedVector3ToNonNormalizedVector2(Vec3 v, float minY, float maxY) {
    // For a range of 0 to 1, height -1 gives radius 0, height 0 gives 0.5 and height 1 gives 1.
    const float radius = Engine::Clamp(TransportToNormalRange(v.y, minY, maxY), -1, 1) * 0.5f + 0.5f;
    return Engine::Normalized(Vec2(v.x, v.z)) * radius;
}

Vec3 Vector3Ext::NonNormalizedVector2ToNormalizedVector3(Vec2 v, float minY, float maxY) {
    const float ratio = 2 * Engine::Length(v) - 1;
    // The middle has no direction to normalize, so it must return here.
    if (ratio <= -1) return -Engine::Axis::Up;
    const float y = UntransportToNormalRange(ratio, minY, maxY);
    // Rounding can put a height at the rim just beyond 1.
    const Vec2 level = Engine::Normalized(v) * std::sqrt(std::max(1 - y * y, 0.f));
    return {level.x, y, level.y};
}

Vec2 Vector2Ext::Rotate(Vec2 v, float degrees) {
    // Turning (1, 0) by 90 degrees gives (0, 1).
    const float sine = std::sin(Engine::Radians(degrees)), cosine = std::cos(Engine::Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace SyncKit

#pragma once

#include "netlib/sync/common.h"

namespace SyncKit::Vector3Ext {

inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 WithXY(Vec3 v, float x, float y) {
    return {x, y, v.z};
}
inline Vec3 WithXZ(Vec3 v, float x, float z) {
    return {x, v.y, z};
}
inline Vec3 WithYZ(Vec3 v, float y, float z) {
    return {v.x, y, z};
}

/// Neither clamps.
inline float TransportToNormalRange(float value, float minY, float maxY) {
    return (value - minY) / (maxY - minY);
}
inline float UntransportToNormalRange(float value, float minY, float maxY) {
    return (maxY - minY) * value + minY;
}

/// Flattens a direction to a point of the unit disc, whose distance from the middle stands for the height: 0.5 for
/// `minY`, 1 for `maxY`. Straight up and straight down both become the middle.
Vec2 NormalizedVector3ToNonNormalizedVector2(Vec3 v, float minY, float maxY);
/// The way back. The middle is straight down.
Vec3 NonNormalizedVector2ToNormalizedVector3(Vec2 v, float minY, float maxY);

}  // namespace SyncKit::Vector3Ext

namespace SyncKit::Vector2Ext {

/// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace SyncKit::Vector2Ext

#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// How many bits each axis of a vector is worth, and over what range.
struct CustomVectorCompression {
    /// 0 leaves the axis out, 1 to 30 round it, and 32 sends the whole float. 31 is refused.
    glm::ivec3 bits{16};
    Vec3 min;
    Vec3 max;

    /// Walks the value, as plain floats when there is no compression. A value that is not finite is invalid data.
    static void Process(const std::optional<CustomVectorCompression>& compression, Scheme& scheme, Vec3& value);
    static void Process(const std::optional<CustomVectorCompression>& compression, Scheme& scheme, Vec2& value);
    /// As Euler angles, each from 0 to 360.
    static void Process(const std::optional<CustomVectorCompression>& compression, Scheme& scheme, Quat& value);
};

}  // namespace SyncKit

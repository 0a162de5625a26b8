#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A scale, then a rotation, then a move. Composing two never shears: scales multiply axis by axis.
struct Transform {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Vec3 Point(Vec3 local) const { return position + rotation * (scale * local); }
    Vec3 InversePoint(Vec3 point) const { return Inverse(rotation) * (point - position) / scale; }

    Transform operator*(const Transform& child) const {
        return {Point(child.position), rotation * child.rotation, scale * child.scale};
    }

    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    }
};

}  // namespace Engine

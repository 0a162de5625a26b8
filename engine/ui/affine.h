#pragma once

#include "engine/core/math.h"

namespace Engine::Ui {

/// Maps one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    /// Not finite when the map is flat, so that such a point lies inside nothing.
    Vec2 InversePoint(Vec2 p) const {
        const Vec2 d = p - origin;
        return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / (x.x * y.y - x.y * y.x);
    }

    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f, reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        return {Point(rect.Center()) - reach, Point(rect.Center()) + reach};
    }
};

}  // namespace Engine::Ui

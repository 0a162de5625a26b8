#pragma once

#include "engine/core/math.h"

namespace Engine::Ui {

/// Points of a rectangle, as fractions of its size from the lower left corner.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Insets() = default;
    Insets(float all) : Insets(all, all) {}
    Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    Insets(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Where a rectangle sits in its parent, in canvas units with y up.
struct Place {
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 position;   ///< of the pivot, from the anchors
    Vec2 sizeDelta;  ///< added to the distance between the anchors: the plain size when they coincide
    float flex = 0;  ///< in a row or column, this one's share of the room that is left over

    /// A fixed size, with its own `anchor` point at the parent's, moved by `offset`.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    /// A fixed size in the parent's middle, or wherever a layout puts it.
    static Place Sized(float width, float height) { return At(Anchor::Center, {}, {width, height}); }
    static Place Flexible(float share = 1, Vec2 size = {}) { return {.sizeDelta = size, .flex = share}; }
    static Place Fill(Insets insets = {}) { return Place{{0, 0}, {1, 1}}.Inset(insets); }

    /// Bands along one edge of the parent, `gap` away from it.
    static Place Top(float height, float gap = 0) { return {{0, 1}, {1, 1}, Anchor::Top, {0, -gap}, {0, height}}; }
    static Place Bottom(float height, float gap = 0) { return {{0, 0}, {1, 0}, Anchor::Bottom, {0, gap}, {0, height}}; }
    static Place Left(float width, float gap = 0) { return {{0, 0}, {0, 1}, Anchor::Left, {gap, 0}, {width, 0}}; }
    static Place Right(float width, float gap = 0) { return {{1, 0}, {1, 1}, Anchor::Right, {-gap, 0}, {width, 0}}; }

    /// The same with its edges moved inward.
    Place Inset(Insets insets) const {
        Place result = *this;
        result.position += Vec2(insets.left, insets.bottom) - insets.Total() * pivot;
        result.sizeDelta -= insets.Total();
        return result;
    }

    /// The same rectangle, turning and scaling about another point.
    Place WithPivot(Vec2 point) const {
        Place result = *this;
        result.position += (point - pivot) * sizeDelta;
        result.pivot = point;
        return result;
    }
};

}  // namespace Engine::Ui

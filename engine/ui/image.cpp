/*
 * Turns an image into quads for the painter. `Paint` settles the rectangle, the sprite's scale and
 * the colours, then hands them to a `Brush`, which draws a single cell, nine slices or a fan of
 * triangles. A partial fill crops the picture and does not squeeze it.
 */
#include "engine/ui/image.h"

namespace Engine::Ui {
namespace {

/// Turns points of the image's rectangle into vertices.
struct Brush {
    // The references point at the arguments of `Paint`, so a brush must not outlive that call.
    Painter& painter;
    const Affine& toScreen;
    Rect rect;
    Sprite sprite;
    float density;
    Color top;
    Color bottom;

    Vertex At(Vec2 point, Vec2 uv) const {
        // The gradient runs over the full rectangle, so a partly filled bar shows just its part of
        // it.
        return {toScreen.Point(point), uv, Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, point.y))};
    }

    /// Draws what lies of `cell` inside `shown`.
    void Cell(const Rect& cell, const Rect& uv, const Rect& shown) const {
        const Rect part = cell.Intersection(shown);
        if (part.IsEmpty()) return;
        const auto corner = [&](float x, float y) {
            // The uv follows the point's place in the whole cell: with x from 0 to 100 and a cut
            // at 60, a uv range of 0..1 ends at 0.6.
            return At({x, y}, uv.min + uv.Size() * (Vec2(x, y) - cell.min) / cell.Size());
        };
        painter.DrawQuad(sprite, density,
                         {corner(part.min.x, part.min.y), corner(part.max.x, part.min.y),
                          corner(part.max.x, part.max.y), corner(part.min.x, part.max.y)});
    }

    void Sliced(float border, const Rect& shown) const {
        const Vec2 uvBorder = sprite.Border() / sprite.Size();
        // `border` is in canvas units and already scaled, while `uvBorder` is a fraction of the
        // sprite: 16 of 64 gives 0.25. Corners thus keep their proportions while the cells between
        // them stretch.
        const Vec2 edges[] = {rect.min, rect.min + border, rect.max - border, rect.max};
        const Vec2 uvs[] = {Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Cell({{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                     {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, shown);
            }
        }
    }

    /// One triangle per eighth of a turn, each reaching out to the rectangle's edge.
    void Radial(float turns) const {
        const auto inside = [&](Vec2 uv) { return At(rect.min + rect.Size() * uv, uv); };
        const auto rim = [&](float turn) {
            const Vec2 direction(std::sin(2 * Pi * turn), std::cos(2 * Pi * turn));
            // Dividing by the larger component pushes the point out to the edge: an eighth of a
            // turn gives direction (0.71, 0.71) and so uv (1, 1), the corner. As corners fall on
            // whole eighths, straight sides follow the outline exactly.
            return inside(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        const Vertex middle = inside(Vec2(0.5f));
        // For 0.3 turns the bound is 2.4, so three triangles are drawn and the last is cut short
        // at 0.3.
        for (int eighth = 0; eighth < 8 * turns; ++eighth) {
            painter.DrawQuad(sprite, density,
                             {middle, rim(eighth / 8.f), rim(std::min(turns, (eighth + 1) / 8.f)), middle});
        }
    }
};

}  // namespace

void Image::Paint(Painter& painter, const Surface& surface) {
    const Vec2 natural = sprite ? sprite.Size() : Vec2(1), room = surface.rect.Size();
    // Written as a negation so that a NaN fill draws nothing either.
    if (natural.x <= 0 || natural.y <= 0 || !(fillAmount > 0)) return;

    Rect rect = surface.rect;
    const Vec2 scales = room / natural;
    float scale = std::max(scales.x, scales.y);
    if (sprite.Border() > 0) {
        // Borders never grow beyond their natural size, and shrink when two of them would not fit
        // the shorter side: a border of 20 in a room of 30 is scaled by 0.75 to 15.
        scale = std::min(1.f, std::min(room.x, room.y) / (2 * sprite.Border()));
    } else if (sprite && !stretches) {
        scale = std::min(scales.x, scales.y);
        rect = {rect.Center() - natural * scale * 0.5f, rect.Center() + natural * scale * 0.5f};
    }

    const float density = scale * std::max(Length(surface.toScreen.x), Length(surface.toScreen.y));
    // The alpha of `color` applies to the bottom too, so `FadeTo` fades the whole gradient.
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
    const Brush brush{painter, surface.toScreen, rect, sprite, density, color * surface.tint, bottom * surface.tint};
    // A full radial fill goes on below as an ordinary image, with its slices if it has a border.
    if (fillMethod == FillMethod::Radial && fillAmount < 1) return brush.Radial(fillAmount);

    Rect shown = rect;
    const int axis = fillMethod == FillMethod::Vertical;
    shown.max[axis] = Lerp(rect.min[axis], rect.max[axis], fillAmount);
    if (sprite.Border() > 0) {
        brush.Sliced(sprite.Border() * scale, shown);
    } else {
        brush.Cell(rect, {{0, 0}, {1, 1}}, shown);
    }
}

}  // namespace Engine::Ui

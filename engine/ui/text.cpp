/*
 * Paints a text and shrinks it where it is too large. The setters just mark the text as unshaped;
 * LayoutFor then shapes it, flows it into lines for the given room and finds the fitted scale.
 * Arrange and Paint both go through LayoutFor and multiply its unscaled layout by that scale.
 */
#include "engine/ui/text.h"

namespace Engine::Ui {
namespace {

constexpr float Unbounded = 1e9f;

void PaintIcon(Painter& painter, const TextLayout::Mark& mark, const Affine& atPen, Color color) {
    const Vec2 natural = mark.icon.Size();
    if (natural.y <= 0) return;
    // The longer side fills the advance: an icon of 48 by 24 with an advance of 36 is drawn at 36
    // by 18.
    const float scale = mark.advance / std::max(natural.x, natural.y);
    const Vec2 middle(mark.advance / 2, mark.size * Font::CapHeight / 2);
    const auto corner = [&](float u, float v) {
        return Vertex{atPen.Point(middle + (Vec2(u, v) - 0.5f) * natural * scale), {u, v}, color};
    };
    painter.DrawQuad(mark.icon, scale * Length(atPen.x), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace

Text::Text(std::string value, const TextStyle& style) : _value(std::move(value)) {
    SetStyle(style);
}

std::string Text::Escape(std::string_view plain) {
    std::string escaped;
    for (const char& c : plain) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string_view(&c, 1);
    return escaped;
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    _isShaped = false;
    color = style.color;
}

void Text::Assign(std::string_view value, bool isRich) {
    // The flag counts too, since the same characters give other marks when tags are read.
    if (value == _value && isRich == _isRich) return;
    _value = value;
    _isRich = isRich;
    _isShaped = false;
}

const TextLayout& Text::LayoutFor(Vec2 room) {
    // An axis that fits the text gets endless room, so it causes no shrinking. The minimum of 1
    // keeps the scale above zero in an empty rectangle.
    room = glm::max(Vec2(fitsWidth ? Unbounded : room.x, fitsHeight ? Unbounded : room.y), 1.f);
    if (_isShaped && Distance(room, _flowedRoom) < 0.01f) return _layout;
    if (!std::exchange(_isShaped, true)) _layout.Shape(_value, _style, _isRich);
    _flowedRoom = room;

    _layout.Flow(_style.wraps ? room.x : Unbounded, _style.align.x);
    _fittedScale = 1;
    if (_style.wraps) {
        // A smaller scale leaves more room in layout units, so lines have to be broken anew: at
        // 0.94 a width of 300 holds about 319. The loop gives up once the scale is 0.2 or less,
        // even if the text is still too high.
        while (_layout.Size().y * _fittedScale > room.y + 0.5f && _fittedScale > 0.2f) {
            _fittedScale *= 0.94f;
            _layout.Flow(room.x / _fittedScale, _style.align.x);
        }
    } else if (!_layout.Marks().empty()) {
        // A line of 400 by 40 in a room of 200 by 30 gets the smaller of 0.5 and 0.75.
        _fittedScale = std::min({1.f, room.x / _layout.Size().x, room.y / _layout.Size().y});
    }
    return _layout;
}

void Text::Arrange() {
    if (!fitsWidth && !fitsHeight) return;
    Rectangle& rectangle = GetRectangle();
    const Vec2 room = rectangle.Size(), wanted = LayoutFor(room).Size() * _fittedScale;
    rectangle.SetSize({fitsWidth ? wanted.x : room.x, fitsHeight ? wanted.y : room.y});
}

void Text::Paint(Painter& painter, const Surface& surface) {
    const TextLayout& layout = LayoutFor(surface.rect.Size());
    Vec2 origin = surface.rect.min + surface.rect.Size() * _style.align;
    // Pens count down from the block's top, so the origin has to be there: aligned to the bottom
    // (0), it rises by the whole height, aligned to the top (1), by nothing. Flow has already
    // aligned x.
    origin.y += layout.Size().y * _fittedScale * (1 - _style.align.y);
    const Affine block = surface.toScreen * Affine{{_fittedScale, 0}, {0, _fittedScale}, origin};

    const auto paint = [&](Vec2 offset, Color tint) {
        for (const TextLayout::Mark& mark : layout.Marks()) {
            const Affine atPen = block * Affine{.origin = mark.pen + offset};
            if (mark.icon) {
                PaintIcon(painter, mark, atPen, tint);
            } else if (mark.character > ' ') {
                // The text's own alpha is already in the tint, so it is set to 1 here to keep it
                // from counting twice. Icons take the tint alone, without the text's colour.
                painter.DrawGlyph(mark.glyph, mark.size, atPen, mark.color.value_or(color.WithAlpha(1)) * tint);
            }
        }
    };
    const Color tint = surface.tint * Color().WithAlpha(color.a);
    // Painted first, so that it lies beneath the text.
    if (_style.hasShadow) paint({1.5f, -2}, Color::Hex(0x000000, 0.6f * tint.a));
    paint({}, tint);
}

}  // namespace Engine::Ui

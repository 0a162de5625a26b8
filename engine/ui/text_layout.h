#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/font.h"
#include "engine/ui/place.h"
#include "engine/ui/sprite.h"

namespace Engine::Ui {

struct TextStyle {
    float size = 32;
    FontWeight weight = FontWeight::Regular;
    Color color;
    Vec2 align = Anchor::Center;
    bool wraps = false;
    float letterSpacing = 0;  ///< a fraction of the size
    bool hasShadow = false;   ///< keeps it readable over a bright scene

    TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    TextStyle Aligned(Vec2 value) const { return With(&TextStyle::align, value); }
    TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    TextStyle Shadowed() const { return With(&TextStyle::hasShadow, true); }
    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// A text broken into lines, with every character and icon in its place.
class TextLayout {
public:
    struct Mark {
        char32_t character = 0;
        Glyph glyph;
        Sprite icon;  ///< shown in place of the glyph
        float size = 0;
        float advance = 0;
        std::optional<Color> color;
        Vec2 pen;  ///< x from the line's aligned edge or middle, y from the top of the block
    };

    static constexpr float IconHeight = 1.15f;  ///< a fraction of the font size

    /// Rich text knows `<color=#RRGGBB[AA]>`, `<size=N>` or `<size=N%>`, `<b>`, their closing tags,
    /// `<sprite name=icon-x>`, "&lt;" and "&amp;". Anything else shows as it is.
    void Shape(std::string_view text, const TextStyle& style, bool isRich);
    /// Breaks the shaped text into lines, between words where it can.
    void Flow(float maxWidth, float alignX);

    const std::vector<Mark>& Marks() const { return _marks; }
    Vec2 Size() const { return _size; }

private:
    size_t LineEnd(size_t first, float maxWidth) const;

    std::vector<Mark> _marks;
    Vec2 _size;
};

}  // namespace Engine::Ui

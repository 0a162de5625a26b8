/*
 * Turns a text into placed marks in two steps. Shape reads tags and characters and gives each mark
 * its glyph or icon, size and advance. Flow then splits the marks into lines with LineEnd and
 * writes their pens, with y falling below 0 from the block's top. Flow replaces just the pens and
 * the block's size, so it can run again for another width without a new Shape.
 */
#include "engine/ui/text_layout.h"

#include <charconv>
#include <string>
#include <utility>

#include <utf8proc.h>

namespace Engine::Ui {
namespace {

constexpr float LineHeight = 1.25f;

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ParseColor(std::string_view text) {
    uint32_t value = 0;
    // All digits must be hexadecimal. On failure the caller gets no colour, and the text then
    // falls back to its plain one although the tag is consumed.
    if (!SkipPrefix(text, "#") || std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end()) return {};
    if (text.size() == 6) return Color::Hex(value);
    // In RRGGBBAA the low byte is the alpha: 80 gives 128 / 255, about 0.5.
    if (text.size() == 8) return Color::Hex(value >> 8, (value & 0xFF) / 255.f);
    return {};
}

char32_t TakeCharacter(std::string_view& text, bool isRich) {
    if (isRich && SkipPrefix(text, "&lt;")) return '<';
    if (isRich && SkipPrefix(text, "&amp;")) return '&';
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
    // An invalid byte still moves the text on by one, otherwise the loop in Shape would not end.
    // It shows as the replacement character.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : U'\uFFFD';
}

/// What the tags read so far have set. A closing tag goes back to the plain style.
struct Markup {
    // Has to be declared before the members below, whose defaults read it.
    const TextStyle& style;
    float size = style.size;
    FontWeight weight = style.weight;
    std::optional<Color> color;
    Sprite icon;

    /// Takes a known tag off the front of the text.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // A "<" without an end, or with an unknown tag, is left in the text, and TakeCharacter
        // then reads it as an ordinary character.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            weight = tag == "b" ? FontWeight::Bold : style.weight;
        } else if (tag == "/color") {
            color.reset();
        } else if (tag == "/size") {
            size = style.size;
        } else if (SkipPrefix(tag, "color=")) {
            color = ParseColor(Unquoted(tag));
        } else if (float number = 0; SkipPrefix(tag, "size=")) {
            std::from_chars(tag.begin(), tag.end(), number);
            // A percentage refers to the plain style, not to the size in force: 150% of a style of
            // 32 is 48, also inside another size tag. A number that cannot be read stays 0 and
            // changes nothing.
            if (number > 0) size = tag.ends_with('%') ? style.size * number / 100 : number;
        } else if (SkipPrefix(tag, "sprite name=") && tag.find_first_of("/.") == tag.npos) {
            icon = Sprite(std::string("icons/").append(Unquoted(tag)));
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style, bool isRich) {
    _marks.clear();
    Markup markup{style};
    while (!text.empty()) {
        const bool isTag = isRich && markup.TakeTag(text);
        // Tags that just change the style leave no mark. An icon does, and the exchange below
        // clears it so that it appears once.
        if (isTag && !markup.icon) continue;

        Mark& mark = _marks.emplace_back(
            Mark{.icon = std::exchange(markup.icon, {}), .size = markup.size, .color = markup.color});
        if (mark.icon) {
            mark.advance = mark.size * IconHeight;
        } else if (mark.character = TakeCharacter(text, isRich); mark.character != '\n') {
            mark.glyph = Font::Find(std::max(mark.character, U' '), markup.weight);
            mark.advance = mark.size * (Font::Advance(mark.glyph) + style.letterSpacing);
        }
    }
}

// Returns the index after the line's last mark. With advances of 10 and a width of 50, "aaa bbb"
// passes the limit at the second b, the sixth mark, and breaks at 4, after the space. Spaces
// themselves never cause a break, so they may hang over the edge.
size_t TextLayout::LineEnd(size_t first, float maxWidth) const {
    float width = 0;
    size_t afterSpace = first;
    for (size_t i = first; i < _marks.size(); ++i) {
        if (_marks[i].character == '\n') return i + 1;
        width += _marks[i].advance;
        if (_marks[i].character == ' ') {
            // The test for the first mark also keeps the lookup from reaching before the start of
            // the marks.
            if (i == first || !_marks[i - 1].icon) afterSpace = i + 1;  // an icon stays with its amount
        } else if (width > maxWidth && i > first) {
            // Without a space the word itself is broken. Since i is past first, a line takes at
            // least one mark even if that is too wide, and Flow always advances.
            return afterSpace > first ? afterSpace : i;
        }
    }
    return _marks.size();
}

void TextLayout::Flow(float maxWidth, float alignX) {
    _size = {};
    // A line break at the very end of the text adds no empty line, because no marks follow it.
    for (size_t first = 0, end = 0; first < _marks.size(); first = end) {
        end = LineEnd(first, maxWidth);
        float x = 0, width = 0, size = 0;
        for (size_t i = first; i < end; ++i) {
            _marks[i].pen.x = x;
            x += _marks[i].advance;
            // Spaces at the end of a wrapped line do not count, so "aaa " is aligned as 30 wide,
            // not 40.
            if (_marks[i].character != ' ') width = x;
            // The largest mark sets the line's height. Line breaks have a size too, so an empty
            // line keeps its height.
            size = std::max(size, _marks[i].size);
        }
        // Capitals sit in the middle of their line.
        const float baseline = -_size.y - size * (LineHeight + Font::CapHeight) / 2;
        for (size_t i = first; i < end; ++i) _marks[i].pen = {_marks[i].pen.x - width * alignX, baseline};
        _size = {std::max(_size.x, width), _size.y + size * LineHeight};
    }
}

}  // namespace Engine::Ui

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine::Ui {

enum class FontWeight : uint8_t { Regular, Bold };

/// One shape of one typeface.
struct Glyph {
    uint16_t face = 0;
    uint16_t index = 0;

    auto operator<=>(const Glyph&) const = default;
};

struct GlyphBitmap {
    glm::ivec2 size;
    glm::ivec2 corner;              ///< the top left one, from the pen, with y up
    std::vector<uint8_t> coverage;  ///< rows from the top
};

/// The game's typeface, with a fallback behind it for the characters it lacks. Lengths are fractions of the font size.
namespace Font {

inline constexpr float CapHeight = 0.74f;

Glyph Find(char32_t character, FontWeight weight);
float Advance(Glyph glyph);
GlyphBitmap Rasterize(Glyph glyph, int pixelSize);

}  // namespace Font
}  // namespace Engine::Ui

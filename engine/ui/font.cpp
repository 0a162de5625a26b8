/*
 * Looks up characters in a list of font files through FreeType and gives their advances and
 * rendered bitmaps. `Find` chooses the face and index that the other two functions take, and each
 * thread opens its own faces, one by one as they are first needed.
 */
#include "engine/ui/font.h"

#include <array>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

namespace Engine::Ui::Font {
namespace {

/// In order of preference, each regular and then bold.
constexpr std::array FaceFiles = {
    "/usr/share/fonts/opentype/b612/B612-Regular.otf", "/usr/share/fonts/opentype/b612/B612-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

class Faces {
public:
    Faces() { FT_Init_FreeType(&_library); }
    // This frees the opened faces too, as they belong to the library.
    ~Faces() { FT_Done_FreeType(_library); }

    FT_Face operator[](size_t index) {
        if (!_faces[index] && FT_New_Face(_library, FaceFiles[index], 0, &_faces[index]) != 0) {
            throw std::runtime_error(std::string("Cannot open the font ") + FaceFiles[index]);
        }
        return _faces[index];
    }

private:
    FT_Library _library = nullptr;
    std::array<FT_Face, FaceFiles.size()> _faces{};
};

thread_local Faces faces;  // FreeType's objects are not for sharing between threads

}  // namespace

Glyph Find(char32_t character, FontWeight weight) {
    // Regular faces have even indices and bold ones odd, so steps of two keep the weight: bold
    // tries 1, then 3.
    for (size_t face = static_cast<size_t>(weight); face < FaceFiles.size(); face += 2) {
        // FreeType returns index 0 for a character that the face lacks, which moves the search on
        // to the fallback.
        if (const FT_UInt index = FT_Get_Char_Index(faces[face], character)) {
            return {static_cast<uint16_t>(face), static_cast<uint16_t>(index)};
        }
    }
    return Find(U'\uFFFD', weight);
}

float Advance(Glyph glyph) {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units, so 600 units at 1000 per em become 0.6. If the call
    // fails, the advance stays 0.
    FT_Get_Advance(faces[glyph.face], glyph.index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / faces[glyph.face]->units_per_EM;
}

GlyphBitmap Rasterize(Glyph glyph, int pixelSize) {
    const FT_Face face = faces[glyph.face];
    // A width of 0 means the same as the height. Any failure gives an empty bitmap.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{{source.width, source.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (unsigned row = 0; row < source.rows; ++row) {
        // `pitch` can be larger than the width, so rows are copied one by one to leave no padding
        // in `coverage`.
        const uint8_t* const start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace Engine::Ui::Font

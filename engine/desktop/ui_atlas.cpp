/*
 * Packs sprites and glyphs into shared pages of 2048 by 2048 pixels. Find rasterises a picture on
 * first use; Store pads it, gets a place on a shelf and uploads it. Shelves are strips filled from
 * left to right, and new ones are stacked on the last page. Nothing is removed singly.
 */
#include "engine/desktop/ui_atlas.h"

#include "engine/core/log.h"

namespace Engine::Desktop {
namespace {

constexpr int PageSize = 2048;
constexpr size_t MostPages = 3;
constexpr float LargestPicture = 1400;
constexpr float DensitiesPerOctave = 3;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& source) {
    Bitmap padded(source.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            padded.At(x, y) =
                source.At(std::clamp(x - 1, 0, source.size.x - 1), std::clamp(y - 1, 0, source.size.y - 1));
        }
    }
    return padded;
}

Bitmap Rasterized(Ui::Sprite sprite, glm::ivec2 size) {
    if (!sprite.GetDrawing()) return Bitmap::Load(sprite.File(), size);
    Bitmap bitmap;
    bitmap.size = size;
    bitmap.pixels = sprite.GetDrawing()(size);
    return bitmap;
}

}  // namespace

void UiAtlas::Trim() {
    // This empties the maps too, so regions returned earlier must no longer be in use.
    if (_pages.size() > MostPages) *this = {};
}

const UiAtlas::Region& UiAtlas::Find(Ui::Sprite sprite, float density) {
    const Vec2 natural = sprite.Size();
    // Rounding up to a step enlarges by less than 2^0.3, about 1.23, so 1400 pixels stay below
    // 1725 and fit a page.
    const float highest = LargestPicture / std::max(natural.x, natural.y);
    // Density 1.5 gives ceil(1.75 - 0.1) = 2, thus a picture at 2^(2/3) = 1.59 times its natural
    // size. The 0.1 lets a density just above a step, such as 1.02, keep that step.
    const int step =
        sprite ? static_cast<int>(std::ceil(std::log2(Clamp(density, 0.05f, highest)) * DensitiesPerOctave - 0.1f)) : 0;
    const auto [entry, isNew] = _sprites.try_emplace({sprite, step});
    if (isNew) {
        Bitmap bitmap({1, 1});
        // No sprite at all gives a white pixel; one that fails to load stays clear.
        bitmap.At(0, 0) = glm::u8vec4(sprite ? 0 : 255);
        const Vec2 size = glm::max(glm::round(natural * std::exp2(step / DensitiesPerOctave)), 1.f);
        if (sprite) Log::Guarded([&] { bitmap = Rasterized(sprite, size); });
        entry->second = Store(bitmap);
    }
    return entry->second;
}

const UiAtlas::Region& UiAtlas::Find(Ui::Glyph glyph, int pixelSize) {
    const auto [entry, isNew] = _glyphs.try_emplace({glyph, pixelSize});
    if (isNew) {
        const Ui::GlyphBitmap source = Ui::Font::Rasterize(glyph, pixelSize);
        Bitmap bitmap(source.size + 2);  // a clear rim keeps the edges soft between pixels
        for (int y = 0; y < source.size.y; ++y) {
            for (int x = 0; x < source.size.x; ++x)
                bitmap.At(x + 1, y + 1) = glm::u8vec4(source.coverage[y * source.size.x + x]);
        }
        entry->second = Store(bitmap);
        // The rim counts as part of the shape: a glyph of 10 by 12 with its corner at (1, 9) spans
        // (0, -4) to (12, 10).
        const Vec2 lowerLeft(source.corner.x - 1, source.corner.y - source.size.y - 1);
        entry->second.shape = {lowerLeft, lowerLeft + Vec2(bitmap.size)};
    }
    return entry->second;
}

UiAtlas::Region UiAtlas::Store(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    Shelf& shelf = ShelfFor(padded.size);
    const glm::ivec2 at = shelf.next;
    shelf.next.x += padded.size.x;

    glBindTexture(GL_TEXTURE_2D, _pages[shelf.page]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, padded.size.x, padded.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    // The 1 skips the padding. Rows are uploaded from the top, so the region's lower corner gets
    // the larger v.
    const Vec2 top = Vec2(at + 1) / float{PageSize}, bottom = Vec2(at + 1 + bitmap.size) / float{PageSize};
    return {_pages[shelf.page], {{top.x, bottom.y}, {bottom.x, top.y}}};
}

UiAtlas::Shelf& UiAtlas::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : _shelves) {
        // A height of 20 accepts shelves from 20 to 38, so that low pictures do not waste tall
        // shelves.
        const bool isSnug = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 8;
        if (isSnug && shelf.next.x + size.x <= PageSize) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    if (_pages.empty() || _usedHeight + height > PageSize) AddPage();
    // The old `_usedHeight` becomes the shelf's y. The returned reference holds only until another
    // shelf is added.
    return _shelves.emplace_back(
        Shelf{_pages.size() - 1, {0, std::exchange(_usedHeight, _usedHeight + height)}, height});
}

void UiAtlas::AddPage() {
    glBindTexture(GL_TEXTURE_2D, _pages.emplace_back());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, PageSize, PageSize);
    Gl::SampleWithoutMipmaps();
    _usedHeight = 0;
}

}  // namespace Engine::Desktop

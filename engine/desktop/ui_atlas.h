#pragma once

#include <map>

#include "engine/desktop/bitmap.h"
#include "engine/desktop/gl.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace Engine::Desktop {

/// Keeps glyphs and sprites on a few large textures, each drawn at about the size it is shown, so that a whole screen
/// is sharp and goes out in one batch.
class UiAtlas {
public:
    struct Region {
        GLuint texture = 0;
        Rect uv;     ///< `min` is the picture's lower left corner
        Rect shape;  ///< for a glyph, its pixels from the pen
    };

    /// Between frames: starts afresh when too much has piled up.
    void Trim();

    const Region& Find(Ui::Sprite sprite, float density);
    const Region& Find(Ui::Glyph glyph, int pixelSize);

private:
    struct Shelf {
        size_t page;
        glm::ivec2 next;
        int height;
    };

    Region Store(const Bitmap& bitmap);
    Shelf& ShelfFor(glm::ivec2 size);
    void AddPage();

    std::vector<Gl::Texture> _pages;
    std::vector<Shelf> _shelves;
    int _usedHeight = 0;  // of the last page
    std::map<std::pair<Ui::Sprite, int>, Region> _sprites;
    std::map<std::pair<Ui::Glyph, int>, Region> _glyphs;
};

}  // namespace Engine::Desktop

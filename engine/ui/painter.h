#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/ui/affine.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace Engine::Ui {

struct Vertex {
    Vec2 position;  ///< on the screen
    Vec2 uv;        ///< in the sprite, 0..1 from its lower left corner
    Color color;
};

/// Four corners in order round the outline.
using Quad = std::array<Vertex, 4>;

/// What a renderer offers the UI.
class Painter {
public:
    virtual void SetClip(const Rect& screenRect) = 0;
    /// `density` is how many pixels one unit of the sprite will cover. An empty sprite is plain white.
    virtual void DrawQuad(Sprite sprite, float density, const Quad& quad) = 0;
    /// `toScreen` has the glyph's pen position as its origin.
    virtual void DrawGlyph(Glyph glyph, float size, const Affine& toScreen, Color color) = 0;

protected:
    ~Painter() = default;
};

}  // namespace Engine::Ui

#pragma once

#include "engine/desktop/ui_atlas.h"
#include "engine/ui/painter.h"

namespace Engine::Desktop {

/// Draws the current world's canvases, in as few batches as their clipping allows.
class UiRenderer final : private Ui::Painter {
public:
    UiRenderer();

    /// Returns the number of draw calls.
    int Draw(glm::ivec2 screenSize);

private:
    struct GpuVertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
    };

    void SetClip(const Rect& screenRect) override;
    void DrawQuad(Ui::Sprite sprite, float density, const Ui::Quad& quad) override;
    void DrawGlyph(Ui::Glyph glyph, float size, const Ui::Affine& toScreen, Color color) override;

    void Append(const UiAtlas::Region& region, const Ui::Quad& quad);
    void Flush();

    Gl::Program _program{"ui"};
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    UiAtlas _atlas;
    std::vector<GpuVertex> _vertices;
    GLuint _texture = 0;
    Rect _clip;
    int _drawCalls = 0;
};

}  // namespace Engine::Desktop

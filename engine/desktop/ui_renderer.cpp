/*
 * Collects the quads and glyphs that the canvases paint as one list of triangles, and sends it to
 * OpenGL when the texture or the clip rectangle changes and when painting ends. Draw sets the
 * state and hands itself to the canvases as their painter; DrawQuad and DrawGlyph then look up an
 * atlas region and end in Append. The waiting vertices share one _texture and one _clip, so Flush
 * has to run before either changes.
 */
#include "engine/desktop/ui_renderer.h"

#include "engine/ui/canvas.h"

namespace Engine::Desktop {

UiRenderer::UiRenderer() {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::DescribeVertex(sizeof(GpuVertex), {{2, offsetof(GpuVertex, position)},
                                           {2, offsetof(GpuVertex, uv)},
                                           {4, offsetof(GpuVertex, color), GL_UNSIGNED_BYTE}});
}

int UiRenderer::Draw(glm::ivec2 screenSize) {
    // Comes before painting, as waiting vertices already hold places on the atlas's pages.
    _atlas.Trim();
    glUseProgram(_program);
    glUniform2f(_program.Uniform("screenSize"), screenSize.x, screenSize.y);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Append multiplies colours by their alpha, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    _drawCalls = 0;
    Ui::Canvas::PaintAll(*this);
    // Sends the last batch, which still needs the scissor test.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    return _drawCalls;
}

void UiRenderer::SetClip(const Rect& screenRect) {
    if (screenRect == _clip) return;
    Flush();
    _clip = screenRect;
}

void UiRenderer::DrawQuad(Ui::Sprite sprite, float density, const Ui::Quad& quad) {
    Append(_atlas.Find(sprite, density), quad);
}

void UiRenderer::DrawGlyph(Ui::Glyph glyph, float size, const Ui::Affine& toScreen, Color color) {
    // Large sizes come in coarser steps, so that a text that grows does not fill the atlas.
    const float shown = Clamp(size * Length(toScreen.y), 4, 320), step = shown < 48 ? 1 : shown < 96 ? 4 : 16;
    // A shown size of 101 takes step 16 and becomes 96; the corners are then scaled by size /
    // pixelSize, so the text keeps its exact size.
    const float pixelSize = std::round(shown / step) * step;
    const UiAtlas::Region& region = _atlas.Find(glyph, static_cast<int>(pixelSize));

    Ui::Affine placed = toScreen;
    if (placed.x.y == 0) placed.origin.y = std::round(placed.origin.y);  // a level baseline is sharper on a whole pixel
    const auto corner = [&](float u, float v) {
        const Vec2 pixel = region.shape.min + region.shape.Size() * Vec2(u, v);
        return Ui::Vertex{placed.Point(pixel * (size / pixelSize)), {u, v}, color};
    };
    Append(region, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void UiRenderer::Append(const UiAtlas::Region& region, const Ui::Quad& quad) {
    if (region.texture != _texture) Flush();
    _texture = region.texture;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const auto& [position, uv, color] = quad[corner];
        const Vec4 premultiplied = glm::clamp(Vec4(color.r, color.g, color.b, 1) * color.a, 0.f, 1.f);
        // Adding 0.5 makes the cut to whole bytes round: 127.5 is stored as 128.
        _vertices.push_back({position, region.uv.min + region.uv.Size() * uv, premultiplied * 255.f + 0.5f});
    }
}

void UiRenderer::Flush() {
    if (_vertices.empty()) return;
    // Rounds both edges, not the size, so that clips that touch still meet: 10.4 to 20.6 becomes
    // 10 to 21.
    const glm::ivec2 corner = glm::round(_clip.min), size = glm::ivec2(glm::round(_clip.max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * sizeof(GpuVertex), _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
    ++_drawCalls;
}

}  // namespace Engine::Desktop

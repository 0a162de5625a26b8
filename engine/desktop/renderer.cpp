/*
 * Draws a frame as the scene, then the UI, then the GUI over it, and adds up their draw calls. A
 * capture takes the same path with a framebuffer of its own bound.
 */
#include "engine/desktop/renderer.h"

#include "engine/core/application.h"

namespace Engine::Desktop {

void Renderer::Draw() {
    const glm::ivec2 size = Application::Get().screenSize;
    glViewport(0, 0, size.x, size.y);
    _drawCalls = _scene.Draw(size);
    _drawCalls += _ui.Draw(size);
    _drawCalls += _gui.Draw(size);
}

Bitmap Renderer::Capture() {
    const glm::ivec2 size = Application::Get().screenSize;
    const Gl::Framebuffer framebuffer;
    const Gl::Renderbuffer color, depth;
    const Gl::TargetScope scope(framebuffer, size);
    Gl::Attach(color, GL_RGBA8, size);
    Gl::Attach(depth, GL_DEPTH_COMPONENT24, size);
    Draw();

    Bitmap picture(size);
    for (int row = 0; row < size.y; ++row) {
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, row));
    }
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Engine::Desktop

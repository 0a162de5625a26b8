#include "engine/desktop/renderer.h"

#include "engine/core/application.h"

namespace Engine::Desktop {

void Renderer::Draw() {
    const glm::ivec2 size = Application::Get().screenSize;
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.027f, 0.051f, 0.102f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _drawCalls = _ui.Draw(size);
}

Bitmap Renderer::Capture() {
    const glm::ivec2 size = Application::Get().screenSize;
    const Gl::Framebuffer framebuffer;
    const Gl::Renderbuffer color, depth;
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    Draw();

    Bitmap picture(size);
    for (int row = 0; row < size.y; ++row) {
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, row));
    }
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Engine::Desktop

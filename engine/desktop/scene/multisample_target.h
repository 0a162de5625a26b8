#pragma once

#include <functional>

#include "engine/desktop/gl.h"

namespace Engine::Desktop {

/// Smooths edges by drawing with several samples for each pixel.
class MultisampleTarget {
public:
    /// Runs `draw` on this target, and copies the picture to the framebuffer that was bound.
    void Draw(glm::ivec2 size, int samples, const std::function<void()>& draw);

private:
    void Resize(glm::ivec2 size, int samples);

    Gl::Framebuffer _sampled;
    Gl::Renderbuffer _sampledColor;
    Gl::Renderbuffer _sampledDepth;
    // Samples only resolve into their own format, which the window's need not be.
    Gl::Framebuffer _resolved;
    Gl::Renderbuffer _resolvedColor;
    glm::ivec2 _size;
    int _samples = 0;
};

}  // namespace Engine::Desktop

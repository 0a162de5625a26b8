/*
 * Draws with several samples for each pixel, resolves them into a second framebuffer, and copies
 * that to the one bound before. Storage is remade only when the size or the sample count changes.
 */
#include "engine/desktop/scene/multisample_target.h"

namespace Engine::Desktop {

void MultisampleTarget::Draw(glm::ivec2 size, int samples, const std::function<void()>& draw) {
    const Gl::TargetScope scope(_sampled, size);
    if (size != _size || samples != _samples) Resize(size, samples);
    draw();
    Gl::Copy(_sampled, _resolved, size);
    Gl::Copy(_resolved, scope.Previous(), size);
}

void MultisampleTarget::Resize(glm::ivec2 size, int samples) {
    _size = size;
    _samples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    Gl::Attach(_resolvedColor, GL_RGBA8, size);
    // Bound last, so that `draw` lands here after a resize.
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    Gl::Attach(_sampledColor, GL_RGBA8, size, samples);
    Gl::Attach(_sampledDepth, GL_DEPTH_COMPONENT24, size, samples);
}

}  // namespace Engine::Desktop

/*
 * Draws the depth of the shadow casters, seen along the sun's direction, into a square texture.
 * The matrix from ViewProjection serves both to draw the map and, through the frame's uniforms, to
 * look it up, so the two have to be the same.
 */
#include "engine/desktop/scene/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace Engine::Desktop {

Mat4 ShadowMap::ViewProjection(const Sun& sun) {
    Transform box = sun.Owner().DrawnTransform();
    // The inverse takes this box to clip space's -1 to 1: a radius of 50 covers 100 across and 200
    // in depth.
    box.scale = Vec3(1, 1, 2) * sun.shadowRadius;
    return glm::inverse(box.Matrix());
}

int ShadowMap::Draw(const Mat4& viewProjection, int size, std::span<const SceneView::Item> casters, GpuMeshes& meshes) {
    const Gl::TargetScope scope(_framebuffer, glm::ivec2(size));
    glBindTexture(GL_TEXTURE_2D, _depth);
    if (size != _size) Resize(size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths away from the sun, more so on slopes, to keep lit surfaces from shadowing
    // themselves.
    glPolygonOffset(2.5f, 8);
    glUseProgram(_program);

    const Frustum frustum(viewProjection);
    const GLint toClip = _program.Uniform("toClip");
    int drawCalls = 0;
    for (const SceneView::Item& item : casters) {
        if (!frustum.Touches(item.center, item.radius)) continue;
        const Mat4 matrix = viewProjection * item.toWorld;
        glUniformMatrix4fv(toClip, 1, GL_FALSE, &matrix[0].x);
        meshes.Find(item.renderer->mesh).Draw();
        ++drawCalls;
    }
    return drawCalls;
}

void ShadowMap::Resize(int size) {
    _size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    Gl::SampleWithoutMipmaps();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    // The framebuffer has no colour to write, and remembers this setting.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

}  // namespace Engine::Desktop

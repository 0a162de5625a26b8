#pragma once

#include "engine/desktop/scene/gpu_meshes.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/scene_view.h"

namespace Engine::Desktop {

/// The depth of the shadow casters as the sun sees them.
class ShadowMap {
public:
    /// From the world to the map's clip space.
    static Mat4 ViewProjection(const Sun& sun);

    /// Leaves the map bound to the active texture unit. Returns the number of draw calls.
    int Draw(const Mat4& viewProjection, int size, std::span<const SceneView::Item> casters, GpuMeshes& meshes);

private:
    void Resize(int size);

    Gl::Program _program{"shadow"};
    Gl::Framebuffer _framebuffer;
    Gl::Texture _depth;
    int _size = 0;
};

}  // namespace Engine::Desktop

#pragma once

#include <map>

#include "engine/desktop/gl.h"
#include "engine/graphics/material.h"

namespace Engine::Desktop {

/// Loads or paints each texture when it is first used. One that cannot be made is logged, and is white.
class GpuTextures {
public:
    /// A first use disturbs the drawing state, except for the framebuffer and the viewport.
    GLuint Find(const Texture& texture);

private:
    std::map<Texture, Gl::Texture> _textures;
};

}  // namespace Engine::Desktop

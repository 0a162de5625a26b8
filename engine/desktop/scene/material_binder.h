#pragma once

#include "engine/desktop/scene/gpu_textures.h"

namespace Engine::Desktop {

/// Sets up the shader, uniforms, textures and blending of a material.
///
/// Each shader is compiled in the variants that are used, so that no pixel pays for what it lacks: SHADOW, GLOSS, and
/// for every texture that is set, "HAS" and its name.
class MaterialBinder {
public:
    /// The texture unit on which shaders find the shadow map.
    static constexpr int ShadowUnit = 7;
    /// The uniform block binding at which shaders find the block "Frame".
    static constexpr GLuint FrameBinding = 0;

    struct Features {
        bool shadow = false;
        bool gloss = false;
    };

    /// Throws when the shader does not compile.
    void Bind(const Material& material, const MaterialProperties& overrides, Features features, const Mat4& toWorld);

private:
    struct Property {
        std::string name;
        GLenum type;
        GLint location;
    };

    struct Variant {
        Variant(const std::string& shader, const std::string& defines);

        Gl::Program program;
        GLint toWorld;
        std::vector<Property> properties;
    };

    std::map<std::pair<std::string, std::string>, Variant> _variants;
    GpuTextures _textures;
};

}  // namespace Engine::Desktop

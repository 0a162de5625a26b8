#pragma once

#include <vector>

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

    /// By shader and defines, found without making a key.
    using VariantKey = std::pair<std::string_view, std::string_view>;
    struct VariantOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return VariantKey(a.first, a.second) < VariantKey(b.first, b.second);
        }
    };

    std::map<std::pair<std::string, std::string>, Variant, VariantOrder> _variants;
    std::string _defines;  // kept, so that binding allocates nothing
    GpuTextures _textures;
};

}  // namespace Engine::Desktop

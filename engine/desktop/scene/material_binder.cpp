/*
 * Prepares OpenGL for one draw with a material. The features and the textures that are set become
 * a string of defines, which together with the shader's name selects a variant, compiled on first
 * need. Each variant lists its active uniforms that start with an underscore, and Bind fills these
 * from the overrides or else from the material.
 */
#include "engine/desktop/scene/material_binder.h"

namespace Engine::Desktop {
namespace {

void AddTextureDefines(const MaterialProperties& properties, std::string& defines) {
    for (const auto& [name, value] : properties.Values()) {
        if (std::holds_alternative<Texture>(value)) defines.append("#define HAS").append(name).append("\n");
    }
}

void SetBlending(const Material& material) {
    const bool isOpaque = material.blend == Blend::Opaque;
    Gl::SetEnabled(GL_CULL_FACE, !material.isTwoSided);
    Gl::SetEnabled(GL_BLEND, !isOpaque);
    // What is laid flat on a surface, such as a wake, has to win against it at any distance.
    Gl::SetEnabled(GL_POLYGON_OFFSET_FILL, !isOpaque);
    glPolygonOffset(-1, -4);
    // What blends is tested against depth but leaves none. A mask that is off also stops glClear,
    // so whoever clears the depth next must turn it on first.
    glDepthMask(isOpaque);
    // Colours count as already multiplied by alpha: 0.3 with alpha 0.5 over 0.8 gives 0.3 + 0.8 *
    // 0.5 = 0.7.
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

MaterialBinder::Variant::Variant(const std::string& shader, const std::string& defines)
    : program("shaders/" + shader + ".vert", "shaders/" + shader + ".frag", defines),
      toWorld(program.Uniform("toWorld")) {
    glUseProgram(program);
    glUniform1i(program.Uniform("shadowMap"), ShadowUnit);
    const GLuint frame = glGetUniformBlockIndex(program, "Frame");
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(program, frame, FrameBinding);

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        if (name[0] == '_') properties.push_back({name, type, program.Uniform(name)});
    }
}

void MaterialBinder::Bind(const Material& material, const MaterialProperties& overrides, Features features,
                          const Mat4& toWorld) {
    // The string is part of the key, so its order has to stay fixed, or equal variants would be
    // compiled twice.
    _defines.clear();
    if (features.shadow) _defines += "#define SHADOW\n";
    if (features.gloss) _defines += "#define GLOSS\n";
    AddTextureDefines(material, _defines);
    AddTextureDefines(overrides, _defines);
    auto found = _variants.find(VariantKey(material.shader, _defines));
    if (found == _variants.end())
        found = _variants.try_emplace({material.shader, _defines}, material.shader, _defines).first;
    const Variant& variant = found->second;

    // Units count up from 0 and the shadow map has unit 7, which leaves room for seven textures.
    GLint unit = 0;
    glUseProgram(variant.program);
    for (const auto& [name, type, location] : variant.properties) {
        const MaterialProperties& source = overrides.Has(name) ? overrides : material;
        if (type == GL_FLOAT) {
            glUniform1f(location, source.GetFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Vec4 value = source.GetVector(name);
            glUniform4fv(location, 1, &value.x);
        } else if (type == GL_SAMPLER_2D) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, _textures.Find(source.GetTexture(name)));
            glUseProgram(variant.program);  // painting a new texture takes another
            glUniform1i(location, unit++);
        }
    }
    glUniformMatrix4fv(variant.toWorld, 1, GL_FALSE, &toWorld[0].x);
    // A mirroring transform, such as a scale of (-1, 1, 1), reverses the winding; without the
    // switch, culling would remove the sides that face the camera.
    glFrontFace(glm::determinant(glm::mat3(toWorld)) < 0 ? GL_CCW : GL_CW);
    SetBlending(material);
}

}  // namespace Engine::Desktop

#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/color.h"

namespace Engine {

/// A picture for a material, by its path below content/: an SVG, a PNG, or a fragment shader that paints it. It
/// repeats, and uv (0, 0) is its lower left corner. Without a file it is plain white.
struct Texture {
    std::string file;
    int width = 256;
    int height = 256;

    auto operator<=>(const Texture&) const = default;
};

/// Values for a shader's uniforms, by their names, which begin with an underscore. A colour or vector that is not set
/// reads as all ones, and a number as zero.
class MaterialProperties {
public:
    using Value = std::variant<float, Vec4, Texture>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetTexture(std::string_view name, Texture value) { Set(name, std::move(value)); }
    /// The texture is read at uv x scale + offset; the shader has both as the vector NAME_ST.
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const Texture& GetTexture(std::string_view name) const;
    Vec2 GetTextureScale(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }
    bool Has(std::string_view name) const { return _values.contains(name); }
    void Clear() { _values.clear(); }

private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Get(std::string_view name, T fallback) const;

    std::map<std::string, Value, std::less<>> _values;
};

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh is drawn: a shader of content/shaders and its properties.
///
/// "lit" takes sun, ambient light, shadow and fog, with "_Color", "_MainTex", and "_Paintjob" times "_PaintjobStr".
/// "unlit" is the vertex colour times "_TintColor" and "_MainTex".
struct Material : MaterialProperties {
    explicit Material(std::string shader = "lit", Blend blend = Blend::Opaque)
        : shader(std::move(shader)), blend(blend), isTwoSided(blend != Blend::Opaque) {}

    std::string shader;
    Blend blend;
    bool isTwoSided;
};

using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial NewMaterial(std::string shader = "lit", Blend blend = Blend::Opaque) {
    return std::make_shared<Material>(std::move(shader), blend);
}

}  // namespace Engine

/*
 * Stores shader values by name in one map and reads them back by type, with a default where the
 * name is missing or holds another type. A texture's scale and offset share one vector under its
 * name plus the suffix: scale in x and y, offset in z and w.
 */
#include "engine/graphics/material.h"

namespace Engine {
namespace {

constexpr std::string_view PlacementSuffix = "_ST";

std::string PlacementOf(std::string_view texture) {
    return std::string(texture).append(PlacementSuffix);
}

}  // namespace

void MaterialProperties::Set(std::string_view name, Value value) {
    // The map compares string views directly, so a string is built only for a new name.
    if (const auto found = _values.find(name); found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(name, std::move(value));
    }
}

template <class T>
T MaterialProperties::Get(std::string_view name, T fallback) const {
    const auto found = _values.find(name);
    return found != _values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void MaterialProperties::SetTextureScale(std::string_view name, Vec2 scale) {
    // Writes the current offset back, since the vector is replaced whole.
    SetVector(PlacementOf(name), {scale, GetTextureOffset(name)});
}

void MaterialProperties::SetTextureOffset(std::string_view name, Vec2 offset) {
    SetVector(PlacementOf(name), {GetTextureScale(name), offset});
}

float MaterialProperties::GetFloat(std::string_view name) const {
    return Get(name, 0.f);
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    // An unset placement means scale 1 and offset 0; all ones would shift the texture.
    return Get(name, name.ends_with(PlacementSuffix) ? Vec4(1, 1, 0, 0) : Vec4(1));
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

const Texture& MaterialProperties::GetTexture(std::string_view name) const {
    // Static, so that the returned reference outlives the call.
    static const Texture none;
    const auto found = _values.find(name);
    const Texture* const texture = found == _values.end() ? nullptr : std::get_if<Texture>(&found->second);
    return texture ? *texture : none;
}

Vec2 MaterialProperties::GetTextureScale(std::string_view name) const {
    return GetVector(PlacementOf(name));
}

Vec2 MaterialProperties::GetTextureOffset(std::string_view name) const {
    const Vec4 placement = GetVector(PlacementOf(name));
    return {placement.z, placement.w};
}

}  // namespace Engine

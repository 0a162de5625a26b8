#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace Engine::Physics {

inline constexpr uint32_t AllLayers = ~0u;

constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}

struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Each finds the nearest collider, triggers included, and allocates nothing. `direction` may have any length.

std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = AllLayers);
std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                              uint32_t layerMask = AllLayers);

}  // namespace Engine::Physics

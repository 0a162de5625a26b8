#pragma once

#include "engine/physics/queries.h"
#include "netlib/sync/common.h"

namespace SyncKit::PhysicsUtils {

/// A thin ray against every layer; only if that misses, a sphere along the same way against the chosen ones.
inline std::optional<Engine::Physics::Hit> BroadRaycast(Vec3 origin, Vec3 delta, float radius, uint32_t layerMask) {
    const float maxDistance = Engine::Length(delta);
    const auto hit = Engine::Physics::Raycast(origin, delta, maxDistance);
    return hit ? hit : Engine::Physics::SphereCast(origin, radius, delta, maxDistance - radius, layerMask);
}

}  // namespace SyncKit::PhysicsUtils

/*
 * Answers nearest-hit questions against the current world's space, for a ray, a sphere or a rigid
 * body's own shape moved along a straight way. Each turns origin, direction and distance into an
 * end point, runs a library test through a callback that filters the colliders, and turns the
 * closest fraction back into a distance. The ray and the sphere filter by layer, the rigid body by
 * what is solid and not its own.
 */
#include "engine/physics/queries.h"

#include "engine/core/world.h"
#include "engine/physics/space.h"

namespace Engine::Physics {
namespace {

/// One of the library's nearest-hit callbacks, limited to the colliders that `accepts` lets through.
template <class Callback, class Filter>
struct Filtered final : Callback {
    Filtered(Vec3 from, Vec3 to, Filter accepts) : Callback(ToBullet(from), ToBullet(to)), accepts(accepts) {}

    // Replaces the library's own test of groups and masks, so that bodies added with an empty mask
    // are found too.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ColliderOf(proxy) && accepts(*ColliderOf(proxy));
    }

    std::optional<Hit> Result(const btCollisionObject* body, float length) const {
        if (!this->hasHit()) return std::nullopt;
        // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a length of 8 is a
        // distance of 2.
        return Hit{ColliderOf(body), FromBullet(this->m_hitPointWorld), FromBullet(this->m_hitNormalWorld),
                   this->m_closestHitFraction * length};
    }

    Filter accepts;
};

auto OnLayers(uint32_t mask) {
    return [mask](const Collider& collider) { return (mask & LayerBit(collider.Owner().Layer())) != 0; };
}

/// Nothing for a way that has no length or no end.
std::optional<Vec3> EndOf(Vec3 origin, Vec3 direction, float distance) {
    const Vec3 end = origin + Normalized(direction) * distance;
    // A distance can also be lost to rounding: as floats, 1e8 + 1 is 1e8, and the end falls on the
    // origin.
    return distance > 0 && IsFinite(end) && end != origin ? std::optional(end) : std::nullopt;
}

template <class Filter>
std::optional<Hit> Sweep(const btCollisionShape& shape, Vec3 origin, Quat rotation, Vec3 direction, float distance,
                         Filter accepts) {
    const std::optional<Vec3> end = EndOf(origin, direction, distance);
    // The library sweeps convex shapes only, and the cast below relies on this check.
    if (!end || !shape.isConvex()) return std::nullopt;
    Filtered<btCollisionWorld::ClosestConvexResultCallback, Filter> nearest(origin, *end, accepts);
    WorldState<Space>().Bodies().convexSweepTest(static_cast<const btConvexShape*>(&shape), ToBullet(origin, rotation),
                                                 ToBullet(*end, rotation), nearest);
    return nearest.Result(nearest.m_hitCollisionObject, distance);
}

}  // namespace

std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    const std::optional<Vec3> end = EndOf(origin, direction, maxDistance);
    if (!end) return std::nullopt;
    Filtered<btCollisionWorld::ClosestRayResultCallback, decltype(OnLayers(0))> nearest(origin, *end,
                                                                                        OnLayers(layerMask));
    WorldState<Space>().Bodies().rayTest(ToBullet(origin), ToBullet(*end), nearest);
    return nearest.Result(nearest.m_collisionObject, maxDistance);
}

std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask) {
    return Sweep(btSphereShape(radius), origin, {}, direction, maxDistance, OnLayers(layerMask));
}

std::optional<Hit> RigidBody::SweepTest(Vec3 direction, float maxDistance) const {
    const Collider* const own = Owner().Get<Collider>();
    if (!own) return std::nullopt;
    // Layers and contact masks play no part here.
    return Sweep(*own->GetShape().GetData().shape, own->Center(), Owner().Rotation(), direction, maxDistance,
                 [this](const Collider& other) { return !other.isTrigger && !other.Owner().IsInside(Owner()); });
}

}  // namespace Engine::Physics

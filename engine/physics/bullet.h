#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

// Private to this folder: where our types meet the library's.
namespace Engine::Physics {

struct Shape::Data {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

/// Null for the library's twin of a rigid body, which queries pass over.
inline Collider* ColliderOf(const btCollisionObject* body) {
    return static_cast<Collider*>(body->getUserPointer());
}
inline Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
}

}  // namespace Engine::Physics

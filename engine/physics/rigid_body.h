#pragma once

#include <optional>

#include "engine/physics/queries.h"

namespace Engine::Physics {

/// Lets gravity, forces and collisions move its object. It takes its form from the `Collider` beside it; without one
/// it falls through everything. Set the object's pose to move it by hand.
class RigidBody : public Component {
public:
    void Enabled() override;
    void Disabled() override;

    /// Each acts over the next fixed step.
    void AddForce(Vec3 force) { _force += force; }
    void AddRelativeTorque(Vec3 torque) { _torque += Owner().Rotation() * torque; }

    /// The first solid collider that this body would meet on that way.
    std::optional<Hit> SweepTest(Vec3 direction, float maxDistance) const;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< radians a second, about the world's axes
    float mass = 1;
    float drag = 0;  ///< each step keeps 1 - drag * dt of the speed
    float angularDrag = 0.05f;
    bool usesGravity = true;
    bool isKinematic = false;  ///< moved only by hand
    glm::bvec3 frozenPosition;
    glm::bvec3 frozenRotation;

private:
    friend class Space;

    Vec3 _force;
    Vec3 _torque;
};

/// The world's gravity, which may be changed.
Vec3& Gravity();

}  // namespace Engine::Physics

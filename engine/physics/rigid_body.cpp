/*
 * Enters rigid bodies into the current world's space and withdraws them, and hands out its gravity
 * by reference.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/world.h"
#include "engine/physics/space.h"

namespace Engine::Physics {

void RigidBody::Enabled() {
    WorldState<Space>().Add(*this);
}

void RigidBody::Disabled() {
    WorldState<Space>().Remove(*this);
}

Vec3& Gravity() {
    return WorldState<Space>().gravity;
}

}  // namespace Engine::Physics

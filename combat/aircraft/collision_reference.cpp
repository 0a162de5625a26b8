/*
 * Merges the trigger entries of the colliders found on its object at creation into one event.
 */
#include "combat/aircraft/collision_reference.h"

namespace Aerovant::Gameplay {

void CollisionReference::Created() {
    Owner().ForEach<Physics::Collider>([this](Physics::Collider& collider) {
        collider.OnTriggerEnter.Add(this, [this](Physics::Collider& other) { ColliderTriggerEntered(other); });
    });
}

}  // namespace Aerovant::Gameplay

#pragma once

#include <optional>

#include "engine/physics/bullet.h"

namespace Engine::Physics {

/// Private to this folder: finds the contacts that began in a step and tells both sides.
class Triggers {
public:
    explicit Triggers(btCollisionWorld& world) : _world(world) {}

    void RaiseContacts(std::span<Collider* const> colliders);

private:
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
        float fraction;  // of the trigger's path
    };

    void FindContacts(Collider& trigger);
    std::optional<float> FirstTouch(Collider& trigger, Collider& other);
    bool Overlap(btCollisionObject& a, btCollisionObject& b);

    btCollisionWorld& _world;
    std::vector<Contact> _begun;
    std::vector<Collider*> _nearby;
};

}  // namespace Engine::Physics

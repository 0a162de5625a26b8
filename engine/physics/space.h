#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triggers.h"

namespace Engine::Physics {

/// Private to this folder: the library's world, kept in step with the live colliders and rigid bodies.
class Space : public Tracked {
public:
    Space();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    const btCollisionWorld& Bodies() const { return _world; }

    Vec3 gravity{0, -9.81f, 0};

private:
    /// What the library simulates in a rigid body's place.
    struct Twin {
        RigidBody* source;
        Shape shape;
        std::unique_ptr<btRigidBody> body;
    };

    void Step();
    void Simulate();
    void FollowObjects();
    static void Push(const Twin& twin);
    static void Pull(const Twin& twin);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<Collider*> _colliders;
    std::vector<Twin> _twins;
    Triggers _triggers{_world};
};

}  // namespace Engine::Physics

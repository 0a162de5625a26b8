#pragma once

#include "engine/physics/rigid_body.h"
#include "netlib/sync/common.h"

/// Steps one rigid body by hand, outside the physics world's own steps: to catch a copy up, for instance.
namespace SyncKit::PhysicsSimulation {

using Engine::Physics::RigidBody;

/// A sweep starts this far behind the body, so that it also finds what the body already touches.
inline constexpr float SweepDetectOverlapThreshold = 0.1f;
/// A hit nearer to that start than this lies inside the body.
inline constexpr float SweepDetectStuckThreshold = 0.08f;

struct SweepResult {
    bool didCollide = false;
    bool isStuck = false;
    Vec3 position;
    Vec3 collisionNormal;
};

/// Both leave a kinematic body alone.
void SimulateFixedStep(RigidBody& body);
void Simulate(RigidBody& body, float dt);

/// Moves it under gravity as far as the first obstacle, along which it then slides.
void SimulateVelocity(RigidBody& body, float dt);
/// Takes the angular velocity for degrees a second about the body's own axes, unlike the physics world.
void SimulateAngularSpeed(RigidBody& body, float dt);
/// How far the body would get on its way to `target`. It stays where it is.
SweepResult Sweep(RigidBody& body, Vec3 target);

}  // namespace SyncKit::PhysicsSimulation

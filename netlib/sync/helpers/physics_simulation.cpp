/*
 * Advances one rigid body by a time step. The sweep along the step's path decides how far it gets,
 * its result then corrects the velocity, and the rotation follows without any sweep. The body's
 * position and velocity are both input and output, so repeated calls continue from one another.
 */
#include "netlib/sync/helpers/physics_simulation.h"

namespace SyncKit::PhysicsSimulation {

void SimulateFixedStep(RigidBody& body) {
    Simulate(body, Engine::Time::FixedDelta);
}

void Simulate(RigidBody& body, float dt) {
    if (body.isKinematic) return;
    SimulateVelocity(body, dt);
    SimulateAngularSpeed(body, dt);
}

void SimulateVelocity(RigidBody& body, float dt) {
    const Vec3 position = body.Owner().Position();
    const Vec3 gravity = body.usesGravity ? Engine::Physics::Gravity() : Vec3();
    const SweepResult sweep = Sweep(body, position + body.velocity * dt + gravity * dt * dt * 0.5f);

    // A stuck body loses its speed; otherwise the part of the velocity along the hit normal is
    // taken out, which leaves the slide. Without a hit the normal is zero and nothing is removed.
    Vec3 velocity = sweep.isStuck ? Vec3() : body.velocity + gravity * dt;
    velocity -= sweep.collisionNormal * Engine::Dot(velocity, sweep.collisionNormal);
    // Frozen axes keep their old position and velocity.
    body.Owner().SetPosition(glm::mix(sweep.position, position, body.frozenPosition));
    body.velocity = glm::mix(velocity, body.velocity, body.frozenPosition);
}

void SimulateAngularSpeed(RigidBody& body, float dt) {
    const Vec3 turn = glm::mix(body.angularVelocity * dt, Vec3(), body.frozenRotation);
    body.Owner().SetRotation(body.Owner().Rotation() * Engine::FromEuler(turn));
}

SweepResult Sweep(RigidBody& body, Vec3 target) {
    Engine::Object& object = body.Owner();
    const Vec3 position = object.Position(), localPosition = object.LocalPosition();
    const Vec3 direction = Engine::Normalized(target - position);
    const Vec3 start = position - direction * SweepDetectOverlapThreshold;

    object.SetPosition(start);
    // The length includes the 0.1 by which the start was set back.
    const auto hit = body.SweepTest(direction, Engine::Distance(start, target));
    object.SetLocalPosition(localPosition);

    if (!hit) return {.position = target};
    // Distances count from the set-back start: a hit at 0.5 allows 0.4 of movement, one at 0.09
    // none, and one at 0.07 also counts as stuck.
    return {.didCollide = true,
            .isStuck = hit->distance < SweepDetectStuckThreshold,
            .position = hit->distance < SweepDetectOverlapThreshold ? position : start + direction * hit->distance,
            .collisionNormal = hit->normal};
}

}  // namespace SyncKit::PhysicsSimulation

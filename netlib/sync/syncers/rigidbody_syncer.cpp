#include "netlib/sync/syncers/rigidbody_syncer.h"

namespace SyncKit {

using Engine::Physics::RigidBody;

void RigidbodySyncer::Created() {
    if (!rigidbody) rigidbody = Owner().Require<RigidBody>();
}

void RigidbodySyncer::OnStartOnline() {
    if (periodicPositionSync || periodicRotationSync || periodicVelocitySync || periodicAngularVelocitySync) {
        StartAutoSync();
    }
}

void RigidbodySyncer::OnSerialize(Scheme& scheme, bool isSpawning, uint64_t, OptionalFilter&) {
    SerializePose(scheme, isSpawning, rigidbody->Owner());

    // Copies, so that a value which turns out to be invalid never reaches the physics.
    Vec3 velocity = rigidbody->velocity, spin = rigidbody->angularVelocity;
    float mass = rigidbody->mass;
    if (isSpawning || periodicVelocitySync) CustomVectorCompression::Process(velocityCompresion, scheme, velocity);
    if (isSpawning || periodicAngularVelocitySync) {
        CustomVectorCompression::Process(angularVelocityCompresion, scheme, spin);
    }
    if (isSpawning) scheme.Set(mass);
    if (scheme.IsWriting()) return;

    if (!std::isnormal(mass) || mass < 0) throw InvalidDataError("A replicated mass is not a positive number");
    rigidbody->velocity = velocity;
    rigidbody->angularVelocity = spin;
    rigidbody->mass = mass;
}

void RigidbodySyncer::OnReceivedSync(float delay) {
    if (extrapolatedPrediction) Extrapolate(delay);
    PoseSyncer::OnReceivedSync(delay);
}

void RigidbodySyncer::Extrapolate(float seconds) {
    RigidBody& body = *rigidbody;
    const auto hit = body.SweepTest(body.velocity, Engine::Length(body.velocity) * seconds);
    const Vec3 move = hit ? Engine::Normalized(body.velocity) * hit->distance * 0.5f : body.velocity * seconds;
    body.Owner().SetPosition(body.Owner().Position() + move);
    if (periodicAngularVelocitySync) body.angularVelocity += body.Owner().Rotation() * (body.angularVelocity * seconds);
}

}  // namespace SyncKit

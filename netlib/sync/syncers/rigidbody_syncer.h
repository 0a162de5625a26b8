#pragma once

#include "engine/physics/rigid_body.h"
#include "netlib/sync/syncers/pose_syncer.h"

namespace SyncKit {

/// Replicates a rigid body's pose and motion, and at the spawn its mass. Each copy simulates on between two states.
class RigidbodySyncer : public PoseSyncer {
public:
    bool periodicVelocitySync = true;
    bool periodicAngularVelocitySync = true;
    std::optional<CustomVectorCompression> velocityCompresion;
    std::optional<CustomVectorCompression> angularVelocityCompresion;
    /// The one on this object, unless set.
    Ref<Engine::Physics::RigidBody> rigidbody;
    /// Moves a received state on by its age, though only half-way to an obstacle.
    bool extrapolatedPrediction = false;

    void Created() override;
    void OnStartOnline() override;
    void OnSerialize(Scheme& scheme, bool isSpawning, uint64_t syncerId, OptionalFilter& filter) override;
    void OnReceivedSync(float delay) override;

private:
    void Extrapolate(float seconds);
};

}  // namespace SyncKit

/*
 * Supplies the replay time and the blending that Interpolate relies on once it has chosen two
 * snapshots and a factor.
 */
#include "combat/replication/snapshots.h"

#include "matchnet/rpc/rpc.h"

namespace Aerovant::Gameplay {
namespace {

Quat LerpUnclamped(Quat from, Quat to, float factor) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign of `to` and the blend takes the shorter way round. The weighted sum is generally not of
    // unit length, hence the normalizing.
    return glm::normalize(from * (1 - factor) + to * (glm::dot(from, to) < 0 ? -factor : factor));
}

Vec3 LerpUnclamped(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * factor;
}

template <class Snapshot>
Snapshot BlendPose(const Snapshot& from, const Snapshot& to, float factor) {
    Snapshot blended;
    blended.Position = LerpUnclamped(from.Position, to.Position, factor);
    blended.Rotation = LerpUnclamped(from.Rotation, to.Rotation, factor);
    return blended;
}

}  // namespace

float ReplayTime() {
    // If the world clock reads 50.00 while Time::Now() gives 49.98, the result lies 0.02 behind
    // the match clock.
    return Networking::Rpc::Now() - static_cast<float>(World::Current().Clock().time - Time::Now());
}

JetSyncArgs Blend(const JetSyncArgs& from, const JetSyncArgs& to, float factor) {
    JetSyncArgs blended = BlendPose(from, to, factor);
    blended.PhysicsVelocity = LerpUnclamped(from.PhysicsVelocity, to.PhysicsVelocity, factor);
    return blended;
}

MissileSyncArgs Blend(const MissileSyncArgs& from, const MissileSyncArgs& to, float factor) {
    return BlendPose(from, to, factor);
}

}  // namespace Aerovant::Gameplay

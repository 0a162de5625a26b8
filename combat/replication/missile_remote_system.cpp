/*
 * Moves a replica along the snapshots received for it and removes it when its shooter reports its
 * end. Snapshots enter the timeline as they arrive and are read back in the fixed step, while the
 * destroy and miss events wait in the routes until Update plays them.
 */
#include "combat/replication/missile_remote_system.h"

#include "combat/effects/aerial_explosion.h"
#include "combat/replication/snapshots.h"
#include "combat/weapons/missile.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

void MissileRemoteSystem::Enabled() {
    _routes.Open(*networkingManager, id);
    _routes.Receive<MissileSyncArgs>(Route::Sync,
                                     [this](float time, const MissileSyncArgs& args) { _timeline.Add(time, args); });
    _routes.Queue<SerializableBool>(Route::Destroy, std::bind_front(&MissileRemoteSystem::DestroyMissile, this));
    _routes.Queue(Route::Miss, [this] { LoseTarget(); });
}

void MissileRemoteSystem::Update() {
    _routes.PlayDueEvents();
    // The news of its end is lost when it arrives before this replica exists, or after the connection has gone.
    _age += Time::Delta();
    if (_age > MissileMovementSystem::ExpirationTime) DestroyMissile(false);
}

void MissileRemoteSystem::FixedUpdate() {
    if (const auto state = Interpolate(_timeline, ReplayTime(), syncData->ExtrapolationLimit())) {
        Owner().SetPose(state->Position, state->Rotation);
    }
}

void MissileRemoteSystem::DestroyMissile(bool spawnParticles) {
    // A due destroy event and the expiry can both fall into one Update, and this keeps the second
    // call from releasing the smoke trail again.
    if (Owner().IsBeingDestroyed()) return;
    if (spawnParticles) SpawnExplosion(*explosionEffectData, Owner().Position());
    ReleaseSmokeTrail(*smokeTrail);
    Owner().Destroy();
}

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

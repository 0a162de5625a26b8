/*
 * Sends a missile's pose whenever the snapshot timer is due, and its explosion or lost target as
 * an event when the movement system raises it. The id and the networking manager must be set
 * before it is enabled, since Enabled opens the routes with them.
 */
#include "combat/replication/missile_sync_system.h"

#include "combat/weapons/missile.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

void MissileSyncSystem::Enabled() {
    _routes.Open(*networkingManager, id);
    auto& movement = Owner().Require<MissileMovementSystem>();
    movement.OnExploded.Add(WhileEnabled(), [this](bool spawnParticles) {
        _routes.SendEvent(Route::Destroy, SerializableBool(spawnParticles));
    });
    movement.OnMissedTarget.Add(WhileEnabled(), [this] { _routes.SendEvent(Route::Miss); });
}

void MissileSyncSystem::Update() {
    if (!_snapshotTimer.Tick(data->SyncInterval())) return;
    const Transform missile = Owner().DrawnTransform();
    MissileSyncArgs args;
    args.Rotation = missile.rotation;
    args.Position = missile.position;
    _routes.SendSnapshot(Route::Sync, args);
}

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

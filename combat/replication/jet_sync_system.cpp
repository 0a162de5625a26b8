/*
 * Sends what a jet simulated here does to its replicas on the other devices, where
 * `JetRemoteSystem` plays it back. Events of the jet's systems are passed on as they happen, and
 * `SystemUpdate` adds snapshots at the interval set in the data. Coming in are damage, through the
 * base class, and the locks that the replicas report.
 */
#include "combat/replication/jet_sync_system.h"

#include "combat/damage/jet_health_system.h"
#include "combat/replication/jet_remote_system.h"
#include "combat/replication/missile_sync_system.h"
#include "combat/weapons/jet_missile_system.h"
#include "combat/weapons/machine_gun_system.h"
#include "combat/weapons/missile.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

JetRelaySystem::DisabledEvent& JetSyncSystem::OnSyncDisabled() {
    struct SyncDisabled : DisabledEvent {};
    return WorldState<SyncDisabled>();
}

void JetSyncSystem::Enabled() {
    JetRelaySystem::Enabled();
    const Object& jet = Owner();
    // For events without arguments, whose route is all that the other side needs.
    const auto relay = [this](Event<>& event, const char* route) {
        event.Add(WhileEnabled(), [this, route] { _routes.SendEvent(route); });
    };

    auto& healthSystem = jet.Require<JetHealthSystem>();
    healthSystem.OnJetDisabled.Add(WhileEnabled(), [this] { AnnounceDeath(); });
    relay(healthSystem.OnJetRespawned, Route::Respawn);
    relay(jet.Require<MachineGunSystem>().OnStartedShooting, Route::StartShooting);
    relay(jet.Require<MachineGunSystem>().OnStoppedShooting, Route::StopShooting);
    relay(jet.Require<JetFlareSystem>().OnShot, Route::CreateFlare);
    jet.Require<JetMissileSystem>().OnShot.Add(WhileEnabled(), std::bind_front(&JetSyncSystem::AnnounceMissile, this));

    auto& target = jet.Require<TargeteableComponent>();
    // A lock on a replica is taken on that replica's device, and this brings it to the jet itself.
    _routes.Queue<SerializableBool>(Route::CountLock,
                                    [&target](bool isLocked) { isLocked ? target.LockedIn() : target.LockedOut(); });
}

void JetSyncSystem::SystemUpdate() {
    _routes.PlayDueEvents();
    if (_snapshotTimer.Tick(data->SyncInterval())) SendSnapshot();
}

void JetSyncSystem::SendSnapshot() {
    // The pose comes from the drawn model, the velocity from the physics component.
    const Transform model = GameplayAircraftVisuals().GetJetTransform().DrawnTransform();
    JetSyncArgs args;
    args.Rotation = model.rotation;
    args.Position = model.position;
    args.PhysicsVelocity = Owner().Require<PhysicsComponent>().velocity;
    _routes.SendSnapshot(Route::Sync, args);
}

void JetSyncSystem::AnnounceDeath() {
    // The same count serves both sides: at 0 the local event and that of the replicas both report
    // that no lives are left.
    const int lives = Owner().Require<HealthComponent>().Lives;
    OnSyncDisabled()(Id(), Team(), lives > 0);
    _routes.SendEvent(Route::Disable, SerializableInt(lives));
}

void JetSyncSystem::AnnounceMissile(MissileComponent& missile) {
    auto& sync = missile.Owner().Require<MissileSyncSystem>();
    sync.networkingManager = networkingManager;
    // The id starts with the jet's, as `JetRemoteSystem::CreateMissile` demands, and the counter
    // keeps it unique: `J2.M4` is followed by `J2.M5`.
    sync.id = fmt::format("{}.M{}", Id(), _missileCount++);
    sync.SetEnabled(true);

    MissileCreateArgs args;
    args.Id = sync.id;
    if (const TargeteableComponent* target = missile.Target()) {
        // `TargetId` is filled only for a target that has a `JetRemoteSystem`.
        if (const auto* remote = target->Owner().Get<JetRemoteSystem>()) args.TargetId = remote->Id();
    }
    args.ShooterId = Id();
    args.Rotation = missile.Owner().Rotation();
    args.Position = missile.Owner().Position();
    args.Team = Team();
    _routes.SendEvent(Route::CreateMissile, args);
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

/*
 * Replays on this device what a jet's owner sends. Snapshots collect in the timeline, from which
 * each fixed update takes the pose, while events wait in the routes until `SystemUpdate` plays
 * those that are due. In the other direction go the locks on the replica, along with the damage
 * that the base class relays.
 */
#include "combat/replication/jet_remote_system.h"

#include "combat/damage/jet_health_system.h"
#include "combat/entities/score_component.h"
#include "combat/flight/flight_components.h"
#include "combat/replication/missile_remote_system.h"
#include "combat/replication/snapshots.h"
#include "combat/weapons/jet_flare_system.h"
#include "combat/weapons/machine_gun_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

JetRelaySystem::DisabledEvent& JetRemoteSystem::OnRemoteDisabled() {
    // `WorldState` is asked by type, so this empty one keeps the event apart from
    // `OnSyncDisabled`.
    struct RemoteDisabled : DisabledEvent {};
    return WorldState<RemoteDisabled>();
}

void JetRemoteSystem::Enabled() {
    // Opens the routes that the handlers below are registered with, so it comes first.
    JetRelaySystem::Enabled();
    auto& target = Owner().Require<TargeteableComponent>();
    target.OnLockedIn.Add(WhileEnabled(), [this] { _routes.SendEvent(Route::CountLock, SerializableBool::True); });
    target.OnLockedOut.Add(WhileEnabled(), [this] { _routes.SendEvent(Route::CountLock, SerializableBool::False); });

    auto& gun = Owner().Require<MachineGunSystem>();
    _routes.Receive<JetSyncArgs>(Route::Sync,
                                 [this](float time, const JetSyncArgs& args) { _timeline.Add(time, args); });
    _routes.Queue<MissileCreateArgs>(Route::CreateMissile, std::bind_front(&JetRemoteSystem::CreateMissile, this));
    _routes.Queue<SerializableInt>(Route::Disable, std::bind_front(&JetRemoteSystem::Die, this));
    _routes.Queue(Route::Respawn, [this] { Respawn(); });
    _routes.Queue(Route::StartShooting, [this, &gun] { gun.StartShooting(weaponData->RemoteBulletPrefab(), nullptr); });
    _routes.Queue(Route::StopShooting, [&gun] { gun.StopShooting(); });
    _routes.Queue(Route::CreateFlare, [this] { Owner().Require<JetFlareSystem>().Shoot(); });
}

void JetRemoteSystem::SystemFixedUpdate() {
    // Without a state for this moment, pose and velocity are left alone.
    if (const auto state = Interpolate(_timeline, ReplayTime(), syncData->ExtrapolationLimit())) {
        Owner().SetPose(state->Position, state->Rotation);
        Owner().Require<PhysicsComponent>().velocity = state->PhysicsVelocity;
    }
}

void JetRemoteSystem::CreateMissile(const MissileCreateArgs& args) {
    // The id heads the missile's routes, so any other would take over those of another entity.
    const bool isRepeated =
        std::ranges::count(ComponentsContainer<MissileRemoteSystem>::List(), args.Id, &MissileRemoteSystem::id) > 0;
    // For jet `J2`, `J2.M5` passes, while `J21.M5` fails at the dot and `J3.M5` at the number.
    if (isRepeated || !args.Id.starts_with(Id() + ".M") || args.ShooterId != Id()) {
        return Log::Warning("Dropped a missile of {} with a wrong id", Id());
    }

    Object& object = Instantiate(missilePrefab, args.Position, args.Rotation);
    object.SetName("Remote Missile");
    auto& missile = object.Require<MissileRemoteSystem>();
    missile.networkingManager = networkingManager;
    missile.id = args.Id;
    missile.targetId = args.TargetId;
    missile.shooterId = args.ShooterId;
    object.Require<TeamComponent>().TeamType = args.Team;
    // Comes last, when the ids, the networking manager and the team are in place.
    object.SetActive(true);
}

// `livesLeft` only decides the flag given to listeners; the replica's own count is lowered
// separately. The event is raised last, so listeners find the jet disabled and the death counted.
void JetRemoteSystem::Die(int livesLeft) {
    Owner().Require<HealthComponent>().RemoteDecrementLives();
    Owner().Require<JetHealthSystem>().DoDisableJet();
    if (auto* const score = Owner().Get<ScoreComponent>()) score->Deaths.IncrementValue();
    OnRemoteDisabled()(Id(), Team(), livesLeft > 0);
}

void JetRemoteSystem::Respawn() {
    // Older snapshots would sweep the jet across the sky from where it died.
    _timeline.GetPointsBefore(Networking::Rpc::Now());
    Owner().Require<JetHealthSystem>().DoRespawnJet();
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

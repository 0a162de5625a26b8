/*
 * Assembles the player's jet, the bots and the remote jets from shared layers. AddAirframe comes
 * first each time, because the later layers look up components that it adds. On top of it the
 * player gets AddCockpit and AddChaseCamera, a bot gets AddCockpit and AddReplica, and a remote
 * jet gets AddReplica alone. Health and weapon data are passed by reference and kept by address,
 * so they must outlive the jets.
 */
#include "content/match/jets.h"

#include "app/data/definitions/rank_data.h"
#include "combat/bots/jet_ai_system.h"
#include "combat/cameras/jet_camera_system.h"
#include "combat/damage/jet_health_system.h"
#include "combat/effects/animation_system.h"
#include "combat/entities/score_component.h"
#include "combat/entities/systems_controller.h"
#include "combat/flight/move_systems.h"
#include "combat/replication/jet_remote_system.h"
#include "combat/replication/jet_sync_system.h"
#include "combat/targeting/jet_target_system.h"
#include "combat/weapons/jet_flare_system.h"
#include "content/catalogues/flags.h"
#include "content/effects/effects.h"
#include "content/match/markers.h"
#include "content/match/match_tuning.h"
#include "content/match/projectiles.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content {
namespace {

using namespace Gameplay;

// Starts both the booster's input and the afterburner, so that the two agree from the outset.
constexpr float CruiseThrottle = 0.7f;
constexpr float CameraHeight = 8;  // above the player's aircraft
constexpr float SmokingHealth = 0.45f;
constexpr int Unlimited = -1;

// The system is already off when the caller fills in its data through the returned reference.
template <class System>
System& AddDisabled(Object& jet) {
    System& system = jet.Add<System>();
    system.SetEnabled(false);
    return system;
}

void AddHealth(Object& jet, const JetHealthData& data, Object& hull) {
    auto& health = jet.Add<HealthComponent>();
    health.Respawnable = true;
    auto& reactions = jet.Add<JetHealthSystem>();
    reactions.jetOverrideHealthData = &data;
    reactions.explosionEffectData = Tuning().explosionEffectData.Get();

    Object& smoke = AddDamageSmoke(hull).Owner();
    // Smoke shows from 45% of full health down to just above zero: with a maximum of 100 it is on
    // at 40, off at 50 and off again at 0, once the jet is down. It is decided afresh at each
    // damage event and not in between.
    health.OnDamage.Add(smoke, [&health, &smoke](float, const Culprit&) {
        smoke.SetActive(health.Health() > 0 && health.Health() <= health.MaxHealth() * SmokingHealth);
    });
}

/// What every jet has. Returns the object that the aircraft model will be put under.
Object& AddAirframe(Object& jet, const JetHealthData& health, const JetWeaponData& weapons) {
    // The aircraft hangs from this child, so it can be moved apart from the root, as the player's
    // is.
    Object& hull = jet.AddChild("Displacement");
    jet.Add<JetSystemsController>().jetDisplacement = hull;
    jet.Add<IdComponent>();
    jet.Add<TeamComponent>();
    jet.Add<NameComponent>();
    jet.Add<ScoreComponent>();
    jet.Add<PhysicsComponent>();
    jet.Add<AnimationComponent>().afterBurnIntensity = CruiseThrottle;
    // Replaces the root, which AddTarget sets by default, so that the target is where the aircraft
    // is seen.
    AddTarget(jet).TargetTransform = hull;
    AddHealth(jet, health, hull);

    jet.Add<AnimationSystem>();
    jet.Add<MachineGunSystem>().jetWeaponData = &weapons;
    auto& flares = jet.Add<JetFlareSystem>();
    flares.flareData = Tuning().playerFlareData.Get();
    flares.particleSystem = AddFlares(hull);
    return hull;
}

/// What a jet needs to be simulated on this device. The match decides which of it runs.
void AddCockpit(Object& jet, const JetWeaponData& weapons, std::vector<MissileReloadComponent::Slot> missiles,
                NetworkingManager& network) {
    jet.Add<JetSteerComponent>();
    jet.Add<JetBoosterComponent>().input = CruiseThrottle;
    jet.Add<BasicMoveComponent>();
    AddDisabled<BasicMoveSystem>(jet).data = Tuning().basicControlsData.Get();

    jet.Add<TargetAimComponent>();
    auto& scanner = jet.Add<JetTargetSystem>();
    scanner.jetWeaponData = &weapons;
    scanner.bulletData = &FixedMatchTuning::Get().bullet;
    AddDisabled<AutoShootSystem>(jet).jetWeaponData = &weapons;
    jet.Add<MissileReloadComponent>().slots = std::move(missiles);
    jet.Add<JetMissileSystem>().weaponData = &weapons;

    jet.Add<JetAIStateComponent>();
    AddDisabled<JetAISystem>(jet).enemyBehaviourData = Tuning().botBehaviourData.Get();
    auto& sync = AddDisabled<JetSyncSystem>(jet);
    sync.data = Tuning().jetNetworkingData.Get();
    sync.networkingManager = network;
}

/// What a jet that is not the player's needs: a pin on the radar, and the means to be a replica.
JetRemoteSystem& AddReplica(Object& jet, const JetWeaponData& weapons) {
    jet.Require<JetHealthSystem>().radarEntity = AddRadarMarker(jet, "jet");
    auto& replica = jet.Add<JetRemoteSystem>();
    replica.syncData = Tuning().jetNetworkingData.Get();
    replica.weaponData = &weapons;
    replica.missilePrefab = BuildRemoteMissile;
    return replica;
}

void AddChaseCamera(Object& jet, Object& hull) {
    auto& rig = jet.Add<JetCameraSystem>();
    rig.jetCameraData = Tuning().playerCameraData.Get();
    rig.jetDisplacement = hull;
    rig.targetCameraPosition = jet.AddChild("CameraPosition");
    rig.targetCameraLookAt = jet.AddChild("CameraLookAt");
    rig.targetShakePivot = jet.AddChild("ShakePivot");
    // Hangs from the pivot, which therefore has to be made first.
    rig.targetShakePosition = rig.targetShakePivot->AddChild("ShakePosition");

    auto& points = jet.Add<JetCameraComponent>();
    points.CameraFollow = rig.targetCameraPosition;
    points.CameraLookAt = rig.targetCameraLookAt;

    Object& camera = jet.AddChild("MainCamera");
    // Reads the distance from the camera data assigned above; minus Forward puts the camera behind
    // the jet.
    camera.SetLocalPosition(-Axis::Forward * rig.jetCameraData->CameraPositionDistance());
    camera.Add<Camera>();
    camera.Add<MainCameraComponent>();
}

}  // namespace

void BuildPlayerJet(Object& root, NetworkingManager& network) {
    const RemoteConfigCollection& tuning = Tuning();
    root.SetName("PlayerJet");
    root.Add<PlayerJetComponent>();
    Object& hull = AddAirframe(root, tuning.PlayerHealth(), tuning.PlayerWeapons());
    // The root and its camera points stay where they are and the aircraft drops to -8, which
    // leaves the view 8 above it.
    hull.SetLocalPosition(-Axis::Up * CameraHeight);
    root.Require<JetHealthSystem>().isPlayer = true;

    // The first slot has no limit; the second, with the heavy missile, has 6.
    AddCockpit(root, tuning.PlayerWeapons(),
               {{&tuning.PlayerMissile(), {1, 1}, Unlimited}, {&FixedMatchTuning::Get().heavyMissile, {1}, 6}},
               network);
    root.Require<JetSteerComponent>().isPlayerSteered = true;
    // AddCockpit leaves this off. HybridMoveSystem, added below, stays off, so that just one of
    // the two moves the jet at the start.
    root.Require<BasicMoveSystem>().SetEnabled(true);
    root.Require<AutoShootSystem>().SetEnabled(true);
    root.Add<GyroComponent>();
    AddDisabled<HybridMoveSystem>(root).data = &tuning.AdvancedControls();

    auto& animation = root.Require<AnimationSystem>();
    // The booster comes from AddCockpit, so this link cannot be made any earlier.
    animation.jetBoosterData = root.Require<JetBoosterComponent>();
    animation.velocityEffect = AddSpeedLines(hull);
    AddChaseCamera(root, hull);
}

// A bot carries both what it takes to be simulated here and what it takes to be a replica. Its
// move, shooting, AI, sync and replica systems all start switched off, and so does the jet itself,
// because its role is settled later.
void BuildBotJet(Object& root, int slot, NetworkingManager& network) {
    const RemoteConfigCollection& tuning = Tuning();
    root.SetName(fmt::format("Bot{}", slot));
    root.SetActive(false);
    AddAirframe(root, tuning.BotHealth(), tuning.BotWeapons());
    AddCockpit(root, tuning.BotWeapons(), {{&tuning.BotMissile(), {1}, Unlimited}}, network);
    JetRemoteSystem& replica = AddReplica(root, tuning.BotWeapons());
    replica.networkingManager = network;
    replica.SetEnabled(false);

    // The HUD reads the slot after the "J". The id is not that of the slot's player, whose routes may still be open.
    root.Require<IdComponent>().id = fmt::format("BotJ{}", slot);
    // Integer division pairs the slots: 0 and 1 get spawnIndex 0, 2 and 3 get 1, 4 and 5 get 2. As
    // even slots attack and odd ones defend, each pair has one jet of either side.
    root.Require<JetHealthSystem>().spawnIndex = slot / 2;

    // Who it is when it stands in for a player who left; only a match of several players gets there.
    root.Require<TeamComponent>().TeamType = slot % 2 == 0 ? TeamType::Attacker : TeamType::Defender;
    auto& pilot = root.Require<NameComponent>();
    pilot.playerName = fmt::format("Bot {}", slot + 1);
    pilot.flag = Flags().GetByCountryCode(Core::FlagCollection::DefaultFlagKey).sprite;
    // GetByXp may return null, and then the pilot is left without a rank icon from here.
    if (const Rank* const recruit = tuning.Ranks().GetByXp(0)) pilot.rankIcon = recruit->Sprite();
}

void BuildRemoteJet(Object& root) {
    root.SetActive(false);
    AddAirframe(root, Tuning().PlayerHealth(), Tuning().PlayerWeapons());
    AddReplica(root, Tuning().PlayerWeapons());
    // AddRadarMarker leaves the pin inactive; here it is switched on in advance, while the jet
    // itself is still inactive.
    root.Require<JetHealthSystem>().radarEntity->SetActive(true);
}

}  // namespace Aerovant::Content

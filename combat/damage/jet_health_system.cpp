/*
 * Damage reported by the health component and crashes reported by the collider both end in
 * OnDamage, which spawns the wreck and, on the simulating device, leads to Die. Die takes a life,
 * puts the jet out of play and starts a timed respawn if lives remain. SetInPlay is the single
 * switch for both directions, and the model's active flag that it sets is what IsAlive reads.
 */
#include "combat/damage/jet_health_system.h"

#include "combat/bots/jet_ai_system.h"
#include "combat/damage/spawn_point_controller.h"
#include "combat/effects/broken_jet_system.h"
#include "combat/entities/score_component.h"
#include "combat/replication/jet_remote_system.h"
#include "combat/weapons/bullet.h"
#include "combat/weapons/machine_gun_system.h"
#include "combat/weapons/missile.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {
namespace {

constexpr float HeavyHit = 20;
constexpr float CrashDamage = 9999;

struct DestructionEvents {
    Event<Object&> local;
    Event<Object&> remote;
};

// A system that is present but disabled does not count, so enabling or disabling one changes what
// the entity is taken for.
template <class System>
bool Runs(const Object& entity) {
    const System* const system = entity.Get<System>();
    return system && system->IsEnabled();
}

}  // namespace

Event<Object&>& JetHealthSystem::OnJetDestroyed() {
    return WorldState<DestructionEvents>().local;
}

Event<Object&>& JetHealthSystem::OnRemoteJetDestroyed() {
    return WorldState<DestructionEvents>().remote;
}

void JetHealthSystem::SystemSetup() {
    // DoRespawnJet calls this as well, so the handlers below must not be added a second time.
    if (_jetModel) return;
    _jetModel = GameplayAircraftVisuals().GetJetTransform();
    _initialRotation = Owner().Rotation();

    _healthComponent = Owner().Require<HealthComponent>();
    if (jetOverrideHealthData) {
        _healthComponent->Initialize(jetOverrideHealthData->Health(), jetOverrideHealthData->Lives());
    } else {
        // Die takes this one life to 0, so StartRespawn returns before Respawn would read the
        // absent override data.
        _healthComponent->Initialize(GameplayJetData().totalAttributes.Durability, 1);
    }
    _healthComponent->OnDamage.Add(this, &JetHealthSystem::OnDamage);
    GameplayAircraftVisuals().GetJetCollisionReference().ColliderTriggerEntered.Add(
        this, &JetHealthSystem::OnColliderTriggerEnter);
}

void JetHealthSystem::DisableJet() {
    DoDisableJet();
    OnJetDisabled();
}

void JetHealthSystem::RespawnJet() {
    DoRespawnJet();
    OnJetRespawned();
}

void JetHealthSystem::DoDisableJet() {
    SetInPlay(false);
}

void JetHealthSystem::DoRespawnJet() {
    _respawnRoutine.Stop();
    SystemSetup();

    const TeamType team = Owner().Require<TeamComponent>().TeamType;
    const Object& point = ComponentsContainer<SpawnPointController>::First().RequireSpawnPoint(team, spawnIndex);
    Owner().SetPose(point.Position(), _initialRotation);
    _healthComponent->Reset();
    if (auto* const physics = Owner().Get<PhysicsComponent>()) {
        // Enters at half speed: a maxVelocity of 300 gives 150.
        physics->velocity = point.Forward() * (physics->maxVelocity * 0.5f);
    }
    // Comes last, so that physics and weapons start with the new pose, health and velocity in
    // place.
    SetInPlay(true);
}

void JetHealthSystem::ResumeAsOwner() {
    // A hidden model means the death has already been played and only the respawn is due; a
    // visible one without health still has to die.
    if (!IsAlive()) {
        StartRespawn({});
    } else if (_healthComponent->Health() <= 0) {
        Die({});
    }
}

void JetHealthSystem::OnDamage(float damage, const Culprit& source) {
    const bool isLethal = _healthComponent->Health() <= 0;
    if (damage > HeavyHit || isLethal) SpawnWreck(isLethal);

    if (IsReplica()) {
        // A replica neither loses a life nor respawns here, however low its health is.
        if (damage > HeavyHit) OnRemoteJetDestroyed()(Owner());
    } else if (isLethal && IsAlive()) {
        Die(source);
    }
}

void JetHealthSystem::OnColliderTriggerEnter(Physics::Collider& other) {
    const Object& object = other.Owner();
    // Missiles and bullets touching the jet are not crashes.
    if (IsReplica() || object.Get<MissileComponent>() || object.Get<BulletComponent>()) return;

    // Bots make no attempt to avoid each other.
    const auto* const reference = object.Get<CollisionReference>();
    // The collider may sit on a model, so the entity behind it is looked up; without one the
    // collider's own object is used.
    const Object& entity = reference && reference->EntityObject ? *reference->EntityObject : object;
    // Both must be bots: a bot that hits a player's jet still crashes.
    if (Runs<JetAISystem>(Owner()) && Runs<JetAISystem>(entity)) return;

    _healthComponent->TakeDamage(CrashDamage, {});
}

bool JetHealthSystem::IsReplica() const {
    return Runs<JetRemoteSystem>(Owner());
}

void JetHealthSystem::SpawnWreck(bool isLethal) const {
    const Object& wreck = Instantiate(explosionEffectData->JetExplosionPrefab(), Owner().Position());
    // The player's wreck stays in front of the camera, which stops with the jet.
    const auto* const physics = Owner().Get<PhysicsComponent>();
    // Without this the wreck gets no velocity from the jet.
    if (isLethal && physics && !isPlayer) wreck.Require<BrokenJetSystem>().Velocity = physics->velocity;
}

void JetHealthSystem::Die(const Culprit& source) {
    // Must precede StartRespawn, which tests the lives that are left.
    --_healthComponent->Lives;
    if (auto* const score = Owner().Get<ScoreComponent>()) score->Deaths.IncrementValue();
    // Raised while the jet is still in play, before DisableJet hides it.
    OnJetDestroyed()(Owner());
    DisableJet();
    StartRespawn(source);
}

void JetHealthSystem::StartRespawn(const Culprit& source) {
    // A respawn already under way is left to finish, not started afresh.
    if (!_healthComponent->Respawnable || _healthComponent->Lives <= 0 || IsWaitingToRespawn()) return;
    _respawnRoutine = StartRoutine(Respawn(source));
}

// The source is taken by value because the routine outlives the call that started it.
Routine JetHealthSystem::Respawn(Culprit source) {
    const float delay = jetOverrideHealthData->TimeToRespawn();
    OnJetStartRespawn(delay, source);
    co_await WaitSeconds(delay);
    RespawnJet();
}

void JetHealthSystem::SetInPlay(bool isInPlay) {
    const Object& jet = Owner();
    _jetModel->SetActive(isInPlay);
    jet.Require<TargeteableComponent>().HideTarget = !isInPlay;
    // Physics and weapons are optional, since a ship part may have none.
    if (auto* const physics = jet.Get<PhysicsComponent>()) physics->disablePhysics = !isInPlay;
    if (auto* const gun = jet.Get<MachineGunSystem>()) gun->SetEnabled(isInPlay);
    if (auto* const missiles = jet.Get<JetMissileSystem>()) missiles->SetEnabled(isInPlay);
    if (radarEntity) radarEntity->SetActive(isInPlay);
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

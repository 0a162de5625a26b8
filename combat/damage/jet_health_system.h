#pragma once

#include "app/data/tuning/explosion_effect_data.h"
#include "app/data/tuning/jet_health_data.h"
#include "combat/entities/health_component.h"
#include "combat/entities/jet_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// How a jet or ship part reacts to damage: explosions, crashes, death and respawn. On a replica it only plays the
/// effects, since the owner's device decides the rest.
class JetHealthSystem : public JetSystem {
public:
    /// An entity simulated on this device has died.
    static Event<Object&>& OnJetDestroyed();
    /// A replica has taken a heavy hit.
    static Event<Object&>& OnRemoteJetDestroyed();

    void SystemSetup() override;

    /// These two raise their events, so that the other devices follow.
    void DisableJet();
    void RespawnJet();
    /// These two do the same on this device alone.
    void DoDisableJet();
    void DoRespawnJet();

    bool IsAlive() const { return _jetModel->IsActive(); }
    bool IsWaitingToRespawn() const { return _respawnRoutine.IsRunning(); }
    /// For a replica whose owner has left: carries on with the death or respawn that the owner would have announced.
    void ResumeAsOwner();

    Event<> OnJetDisabled;
    Event<> OnJetRespawned;
    Event<float, const Culprit&> OnJetStartRespawn;  ///< with the delay and the killer

    bool isPlayer = false;
    const JetHealthData* jetOverrideHealthData = nullptr;
    const ExplosionEffectData* explosionEffectData = nullptr;
    Ref<Object> radarEntity;  ///< active while the jet is in play; optional
    int spawnIndex = 0;

private:
    void OnDamage(float damage, const Culprit& source);
    void OnColliderTriggerEnter(Physics::Collider& other);
    bool IsReplica() const;
    void SpawnWreck(bool isLethal) const;
    void Die(const Culprit& source);
    void StartRespawn(const Culprit& source);
    Routine Respawn(Culprit source);
    void SetInPlay(bool isInPlay);

    Ref<HealthComponent> _healthComponent;
    Ref<Object> _jetModel;
    Quat _initialRotation;
    RoutineHandle _respawnRoutine;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

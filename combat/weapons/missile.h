#pragma once

#include "app/data/tuning/explosion_effect_data.h"
#include "combat/entities/jet_components.h"
#include "combat/targeting/targeteable_component.h"
#include "combat/weapons/jet_flare_system.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

/// Who fired a missile, and at what. It listens to its target's flares.
class MissileComponent : public Component {
public:
    void Destroyed() override { LoseTarget(); }

    TargeteableComponent* Target() const { return _target.Get(); }
    void SetTarget(TargeteableComponent* target);
    /// The target stops counting this missile as a threat.
    void LoseTarget();
    void HandleFlareShot();

    Event<> OnDeflected;

    const FlareData* flareData = nullptr;
    Ref<Object> Shooter;  ///< may leave the match while the missile flies
    float speed = 0;
    float damageMultiplier = 1;

private:
    Ref<TargeteableComponent> _target;
    Ref<JetFlareSystem> _flareSystem;
};

/// Flies a missile that this device fired, and decides what it hits.
class MissileMovementSystem : public Component {
public:
    static constexpr float FollowTime = 0.5f;  ///< it flies straight for this long first
    static constexpr float ExpirationTime = 15;

    void Created() override;
    void Update() override;
    void FixedUpdate() override;

    void Explode(bool spawnParticles);

    Event<> OnHitTarget;
    Event<> OnMissedTarget;
    Event<bool> OnExploded;

    const MissileData* missileData = nullptr;  ///< set at launch
    const ExplosionEffectData* explosionEffectData = nullptr;
    Ref<ParticleSystem> smokeTrail;

private:
    void Home(const TargeteableComponent& target);
    void OnTriggerEnter(Physics::Collider& other);

    Ref<MissileComponent> _missileComponent;
    Ref<TeamComponent> _teamComponent;
    float _timer = 0;
    bool _missed = false;
};

/// Leaves a missile's smoke to fade where it is, instead of vanishing with the missile.
void ReleaseSmokeTrail(ParticleSystem& smokeTrail);

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

/*
 * Flies a fired missile and settles how its flight ends. One component ties the missile to its
 * target and listens for that target's flares, while the other moves it in fixed steps and counts
 * its age in frame updates. A flare and a target outside the allowed angle both raise
 * `OnMissedTarget`, after which the missile flies straight on. A collision or old age leads to
 * `Explode`, which destroys the object.
 */
#include "combat/weapons/missile.h"

#include "combat/effects/aerial_explosion.h"
#include "combat/weapons/shooter.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

void MissileComponent::SetTarget(TargeteableComponent* target) {
    _target = target;
    if (!target) return;
    target->AddMissile(*this);
    _flareSystem = target->Owner().Get<JetFlareSystem>();
    if (_flareSystem) _flareSystem->OnShot.Add(this, &MissileComponent::HandleFlareShot);
}

// Leaves `_target` set, so `Target()` still returns it afterwards; a caller must clear it or stop
// homing by other means.
void MissileComponent::LoseTarget() {
    if (_target) _target->RemoveMissile(*this);
    if (_flareSystem) _flareSystem->OnShot.Remove(*this);
    _flareSystem = nullptr;
}

void MissileComponent::HandleFlareShot() {
    if (!_target) return;
    const float distance = Distance(_target->Owner().Position(), Owner().Position());
    if (distance < flareData->MinDistance() || distance > flareData->MaxDistance()) return;

    // Must come before `_target` is cleared, since it needs the pointer to unregister the missile.
    LoseTarget();
    _target = nullptr;
    OnDeflected();
}

void MissileMovementSystem::Created() {
    _missileComponent = Owner().Require<MissileComponent>();
    _teamComponent = Owner().Require<TeamComponent>();
    // Wrapped by reference, so a deflection raises this object's own event, with whatever
    // listeners it has by then, and not a copy.
    _missileComponent->OnDeflected.Add(*this, std::cref(OnMissedTarget));
    Owner().Require<Physics::Collider>().OnTriggerEnter.Add(this, &MissileMovementSystem::OnTriggerEnter);
}

void MissileMovementSystem::Update() {
    _timer += Time::Delta();
    if (_timer > ExpirationTime) Explode(false);
}

void MissileMovementSystem::FixedUpdate() {
    MissileComponent& missile = *_missileComponent;
    if (missile.Target() && _timer > FollowTime && !_missed) Home(*missile.Target());
    // Each step closes a fixed share of the gap to the target speed: with a step of 0.02 s and a
    // delay of 0.5 s, 4% of it.
    missile.speed =
        Lerp(missile.speed, missileData->TargetSpeed(), Time::FixedDelta / missileData->AccelerationDelay());
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (missile.speed * Time::FixedDelta));
}

void MissileMovementSystem::Explode(bool spawnParticles) {
    // Expiry and a hit can both arrive before the object is gone; the trail and the event must be
    // handled once.
    if (Owner().IsBeingDestroyed()) return;
    ReleaseSmokeTrail(*smokeTrail);
    if (spawnParticles) SpawnExplosion(*explosionEffectData, Owner().Position());
    OnExploded(spawnParticles);
    Owner().Destroy();
}

void MissileMovementSystem::Home(const TargeteableComponent& target) {
    const Vec3 forward = Owner().Forward();
    const Vec3 direction = Normalized(target.AimPoint() - Owner().Position());
    if (Angle(direction, forward) > missileData->MissAngle()) {
        // Nothing resets this, so homing ends for good even if the target comes back into view. It
        // is needed because `LoseTarget` keeps the pointer.
        _missed = true;
        _missileComponent->LoseTarget();
        OnMissedTarget();
    } else {
        Owner().SetRotation(LookRotation(Lerp(forward, direction, Time::FixedDelta / missileData->RotationDelay())));
    }
}

void MissileMovementSystem::OnTriggerEnter(Physics::Collider& other) {
    const auto* const reference = other.Owner().Get<CollisionReference>();
    if (!reference) return Explode(true);

    const Ref<Object>& entity = reference->EntityObject;
    // The missile passes through its own shooter, and through a reference that has no entity.
    if (!entity || entity == _missileComponent->Shooter) return;
    if (auto* const health = entity->Get<HealthComponent>()) {
        DamageSource source = DescribeShooter(_missileComponent->Shooter.Get(), Weapon::Missile);
        // Taken from the missile, because the shooter's team is not filled in once the shooter is
        // gone.
        source.team = _teamComponent->TeamType;
        health->TakeDamage(missileData->Damage() * _missileComponent->damageMultiplier, source);
        OnHitTarget();
    }
    Explode(false);  // the entity shows the hit itself
}

void ReleaseSmokeTrail(ParticleSystem& smokeTrail) {
    smokeTrail.Owner().SetParentKeepingPose(nullptr);
    smokeTrail.Stop();
}

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles

/*
 * Picks what a jet's gun and missiles may aim at, by scanning the enabled targets each frame. A
 * target must be an attackable enemy, lie within a weapon's range and cone, and have a clear line
 * of sight. The gun's pick goes straight into TargetAimComponent, while the missiles' pick has to
 * last for a while before it replaces a target still in sight. Setup has to run first, as the scan
 * needs the transform and cosines cached there.
 */
#include "combat/targeting/jet_target_system.h"

#include "combat/debug/cheat_data.h"
#include "combat/flight/flight_components.h"
#include "engine/physics/queries.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {
namespace {

/// The target closest to the nose; the first of equals.
struct BestAligned {
    void Offer(TargeteableComponent& candidate, float candidateDot) {
        // The first candidate is taken whatever its dot, so the initial 0 is no threshold.
        if (target && candidateDot <= dot) return;
        target = &candidate;
        dot = candidateDot;
    }

    TargeteableComponent* target = nullptr;
    float dot = 0;
};

}  // namespace

void JetTargetSystem::SystemSetup() {
    _targetAimComponent = Owner().Require<TargetAimComponent>();
    _teamComponent = Owner().Require<TeamComponent>();
    // Cosines let the scan compare dot products directly. The angle is counted from the nose: 10
    // degrees gives about 0.985, and a target 8 degrees off, at about 0.990, is inside.
    _machineGunAngleCos = std::cos(Radians(jetWeaponData->MachineGun().Angle));
    _missileAngleCos = std::cos(Radians(jetWeaponData->Missile().Angle));
    _isPlayer = Owner().Get<PlayerJetComponent>() != nullptr;
    _jetTransform = GameplayAircraftVisuals().GetJetTransform();
}

void JetTargetSystem::SystemUpdate() {
    TargetList& gunTargets = _targetAimComponent->MachineGunTargets;
    for (TargetList* list : {&gunTargets, &_targeteablesInSight}) {
        list->clear();
        list->reserve(AllTargeteables().size());
    }

    const Vec3 origin = _jetTransform->Position(), nose = _jetTransform->Forward();
    BestAligned mainMachineGunTarget, mainMissileTarget;
    for (TargeteableComponent* target : AllTargeteables()) {
        if (!target->CanBeAttacked() || !IsEnemy(*target)) continue;

        const Vec3 offset = target->AimPoint() - origin;
        const float distance = Length(offset), dot = Dot(nose, Normalized(offset));
        const bool isInGunCone = distance <= jetWeaponData->MachineGun().MaxDistance && dot > _machineGunAngleCos;
        const bool isInMissileCone = distance <= jetWeaponData->Missile().Range && dot >= _missileAngleCos;
        // Only the HUD cares whether something outside both cones can be seen.
        if (!isInGunCone && !isInMissileCone && !_isPlayer) continue;

        // The ray ends at the aim point, so a blocker behind the target does not count.
        const bool isBlocked =
            Physics::Raycast(origin, offset, distance, Physics::LayerBit(SightBlockerLayer)).has_value();
        if (_isPlayer) {
            target->IsPlayerVisionBlocked = isBlocked;
            ShowDebugSphere(*target);
        }
        if (isBlocked) continue;

        if (isInGunCone) {
            gunTargets.emplace_back(target);
            // The list takes everything in the cone, but only a target whose sphere the nose line
            // meets can become the gun's pick.
            if (IsAimingAtTargetSphere(*target)) mainMachineGunTarget.Offer(*target, dot);
        }
        if (isInMissileCone) {
            _targeteablesInSight.emplace_back(target);
            mainMissileTarget.Offer(*target, dot);
        }
    }

    _targetAimComponent->CurrentMachineGunTarget = mainMachineGunTarget.target;
    UpdateMissileTarget(mainMissileTarget.target);
}

Vec3 JetTargetSystem::GetLeadIndicatorWorldPosition(const TargeteableComponent& target) const {
    const Vec3 position = target.AimPoint();
    const auto* const motion = target.Owner().Get<PhysicsComponent>();
    if (!motion) return position;

    const float flightTime = Distance(position, _jetTransform->Position()) / bulletData->BulletVelocity();
    return position + motion->velocity * (flightTime + flightTime * flightTime);
}

bool JetTargetSystem::IsAimingAtTargetSphere(const TargeteableComponent& target) const {
    const auto [centre, radius] = TargetSphere(target);
    const Vec3 fromCentre = _jetTransform->Position() - centre;
    const float alongNose = Dot(_jetTransform->Forward(), fromCentre);
    // Discriminant of a line meeting a sphere, for a nose of unit length. With the centre 100
    // ahead and 3 aside, radius 5 gives 10000 - (10009 - 25) = 16, a hit; radius 2 gives -5, a
    // miss.
    return alongNose * alongNose - (LengthSquared(fromCentre) - radius * radius) >= 0;
}

bool JetTargetSystem::IsEnemy(const TargeteableComponent& target) const {
    const auto* const team = target.Owner().Get<TeamComponent>();
    // A target without a team is nobody's enemy.
    return team && team->TeamType != _teamComponent->TeamType;
}

JetTargetSystem::Sphere JetTargetSystem::TargetSphere(const TargeteableComponent& target) const {
    const JetMachineGunConfig& gun = jetWeaponData->MachineGun();
    const Vec3 position = target.AimPoint();
    const Vec3 centre = Lerp(position, GetLeadIndicatorWorldPosition(target), gun.TargetSpherePosLerp);
    // The sphere grows with the lead: with aim point and lead point 40 apart, a lerp of 0.5, a
    // minimum of 5 and a multiplier of 1, its radius is 20 and it touches both points. For a
    // target at rest the minimum applies.
    return {centre, std::max(Distance(position, centre), gun.TargetSphereMinRadius) * gun.TargetSphereRadiusMultiplier};
}

void JetTargetSystem::ShowDebugSphere(const TargeteableComponent& target) const {
    Object* const visual = target.DebugTargetSphere.Get();
    if (!visual) return;
    visual->SetActive(CheatData::Instance().ShowTargetSphere);
    if (!visual->IsActive()) return;

    const auto [centre, radius] = TargetSphere(target);
    visual->SetLocalScale(Vec3(radius * 2));
    visual->SetPosition(centre);
}

void JetTargetSystem::UpdateMissileTarget(TargeteableComponent* best) {
    TargetAimComponent& aim = *_targetAimComponent;
    // Must come before the time is read: a new candidate resets it, and would otherwise inherit
    // the wait of the last one.
    aim.SetNextTarget(best);
    const bool isStillInSight =
        std::ranges::count(_targeteablesInSight, aim.CurrentTarget(), &Ref<TargeteableComponent>::Get) > 0;
    // A current target that is null or out of sight is replaced at once; one still in sight is
    // kept until the same candidate has led for TimeToChangeTarget.
    if (!isStillInSight || aim.TimeChangingTarget() >= jetWeaponData->Missile().TimeToChangeTarget) {
        aim.SetCurrentTarget(best);
    }
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

/*
 * Drives a model's effects and moving surfaces from lists that Setup fills. Setup spawns an effect
 * at each point of the matching containers and collects the moving parts of the levels of detail.
 * The update methods then loop over those lists: surfaces turn an input into degrees and ease
 * towards it by a share of the frame time, while the afterburner and break effects take their new
 * state at once. The levels are moved together, so a change of level doesn't show a different
 * pose.
 */
#include "combat/aircraft/gameplay_aircraft_visuals_controller.h"

namespace Aerovant::Aircrafts {
namespace {

// At 0.02 s a frame and a delay of 0.1 s, the other surfaces cover 0.2 of the way per call and the
// wings 0.02.
constexpr float WingRotatorPace = 0.1f;  // of the other surfaces'
constexpr std::string_view TintColor = "_TintColor";

}  // namespace

void GameplayAircraftVisualsController::Setup(Object* owner) {
    jetCollisionReference->EntityObject = owner;
    _missilePorts = missilePortsContainer->GetChildrenTransforms();
    _gunPorts = gunPortsContainer->GetChildrenTransforms();

    for (const Ref<Object>& point : trailsContainer->GetChildrenTransforms()) point->Instantiate(trailParticlePrefab);
    for (const Ref<Object>& point : afterBurnerContainer->GetChildrenTransforms()) {
        auto& flame = point->Instantiate(afterBurnerPrefab).Require<Gameplay::AfterburnerParticles>();
        flame.Setup();
        _afterburnerParticles.emplace_back(flame);
    }
    // One flash per gun port, in the same order, so that NextGunSlotTransform can use one index
    // for both lists.
    for (const Ref<Object>& port : _gunPorts) {
        _muzzleFlashVisuals.emplace_back(
            port->Instantiate(muzzleFlashParticlePrefab).Require<Gameplay::MuzzleFlashVisual>());
    }
    for (const Ref<Object>& point : breakParticlesContainer->GetChildrenTransforms()) {
        _breakParticles.emplace_back(point->Instantiate(breakParticlePrefab));
    }
    // Comes after the loop, since it switches off only what is already in the list.
    UpdateBreak(false);

    // This is a copy, so later changes to the component don't reach the controller.
    _jetAnimationData = Owner().Require<GameplayAircraftEditorVisuals>().jetAnimationData;
    _jetLodGroup = jetModelContainer->GetInChildren<LodGroup>();
    _jetLodGroup->Owner().ForEachInChildren<LodJetParts>(
        [this](LodJetParts& parts) { _lodJetParts.emplace_back(parts); });
}

void GameplayAircraftVisualsController::Park() {
    landingGear->SetActive(true);
    afterBurnerContainer->Owner().SetActive(false);
    trailsContainer->Owner().SetActive(false);
    jetCollisionReference->Owner().SetActive(false);
}

Object* GameplayAircraftVisualsController::NextMissilePortTransform(int missileCount) {
    // With 4 ports, a count of 5 gives port 1.
    return _missilePorts[missileCount % _missilePorts.size()].Get();
}

// Also fires the flash at the port it returns, so ask once per shot.
Object* GameplayAircraftVisualsController::NextGunSlotTransform(int bulletCount) {
    const size_t port = bulletCount % _gunPorts.size();
    _muzzleFlashVisuals[port]->Flash();
    return _gunPorts[port].Get();
}

void GameplayAircraftVisualsController::UpdateRudder(float rudderRotation) {
    const float degrees = _jetAnimationData.rudderAngle * rudderRotation, easing = Easing();
    for (const Ref<LodJetParts>& parts : _lodJetParts) {
        for (const RotatablePiece& rudder : parts->rudders) rudder.EaseTowards(degrees, Axis::Forward, easing);
    }
}

void GameplayAircraftVisualsController::UpdateElevators(float elevatorRotation) {
    const float degrees = _jetAnimationData.elevatorAngle * elevatorRotation, easing = Easing();
    for (const Ref<LodJetParts>& parts : _lodJetParts) {
        parts->elevatorLeft.EaseTowards(degrees, Axis::Right, easing);
        parts->elevatorRight.EaseTowards(degrees, Axis::Right, easing);
    }
}

void GameplayAircraftVisualsController::UpdateWingRotators(float speedIntensity) {
    const float degrees = _jetAnimationData.wingRotatorMaxAngle * speedIntensity, easing = Easing() * WingRotatorPace;
    for (const Ref<LodJetParts>& parts : _lodJetParts) {
        // The same angle about opposite axes makes the wings mirror each other: with the default
        // 60, an intensity of 0.5 gives 30 degrees on each side.
        parts->wingRotatorLeft.EaseTowards(degrees, -Axis::Forward, easing);
        parts->wingRotatorRight.EaseTowards(degrees, Axis::Forward, easing);
    }
}

void GameplayAircraftVisualsController::UpdateFlaps(float flapLeftRotation, float flapRightRotation) {
    const float easing = Easing();
    for (const Ref<LodJetParts>& parts : _lodJetParts) {
        parts->flapLeft.EaseTowards(_jetAnimationData.flapAngle * flapLeftRotation, Axis::Right, easing);
        parts->flapRight.EaseTowards(_jetAnimationData.flapAngle * flapRightRotation, Axis::Right, easing);
    }
}

void GameplayAircraftVisualsController::UpdateAfterBurn(float intensity) {
    // At an intensity of 0.5 the scale is (1.2, 1.2, 1), the alpha 0.4 and, with the default
    // settings, the speed 30.
    const Vec3 scale = Lerp(Vec3(1, 1, 0.5f), Vec3(1.4f, 1.4f, 1.5f), intensity);
    const float alpha = Lerp(0.2f, 0.6f, intensity);
    const float speed = Lerp(_jetAnimationData.afterBurnerMin, _jetAnimationData.afterBurnerMax, intensity);
    for (const Ref<Gameplay::AfterburnerParticles>& flame : _afterburnerParticles) {
        flame->Owner().SetLocalScale(scale);
        flame->afterburnerCloud->settings.startSpeed = speed;
        for (const SharedMaterial& material : flame->Materials()) {
            material->SetColor(TintColor, material->GetColor(TintColor).WithAlpha(alpha));
        }
    }
}

void GameplayAircraftVisualsController::UpdateBreak(bool isBreaking) {
    for (const Ref<Object>& effect : _breakParticles) effect->SetActive(isBreaking);
}

}  // namespace Aerovant::Aircrafts

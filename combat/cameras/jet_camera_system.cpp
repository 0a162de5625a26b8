/*
 * Each fixed step either chases the jet or, once its lives are gone, holds the camera at a
 * dead-player camera. The chase first sets the zoom from the machine gun, then blends the camera
 * between a steady and a shaken position, and last turns it towards a look-at point that trails
 * the jet. The pivots placed during setup are the base for all of this, so they must be placed
 * again if their distances change.
 */
#include "combat/cameras/jet_camera_system.h"

#include "combat/damage/jet_health_system.h"
#include "engine/core/random.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void JetCameraSystem::SystemSetup() {
    const Object& jet = ComponentsContainer<PlayerJetComponent>::First().Owner();
    _machineGunSystem = jet.Require<MachineGunSystem>();
    _physicsComponent = jet.Require<PhysicsComponent>();
    _healthComponent = jet.Require<HealthComponent>();
    _teamComponent = jet.Require<TeamComponent>();
    _camera = ComponentsContainer<MainCameraComponent>::First().Owner().Require<Camera>();
    // Read before any zooming, since this is the view that the zoom returns to.
    _initialFov = _camera->fieldOfView;
    UpdatePivotPositions();

    // Otherwise the view would swing round from where the jet died.
    jet.Require<JetHealthSystem>().OnJetRespawned.Add(*this,
                                                      [this] { _lastCameraLookAt = targetCameraLookAt->Position(); });
}

void JetCameraSystem::SystemFixedUpdate() {
    if (_healthComponent->Lives > 0) {
        UpdateMachineGunZoom();
        UpdateCameraMovement();
    } else {
        UpdateDeadCamera();
    }
}

void JetCameraSystem::UpdatePivotPositions() {
    targetCameraPosition->SetLocalPosition(-Axis::Forward * jetCameraData->CameraPositionDistance());
    targetCameraLookAt->SetLocalPosition(Axis::Forward * jetCameraData->CameraLookAtDistance());
    _lastCameraLookAt = targetCameraLookAt->Position();
    targetShakePivot->SetLocalPosition(Axis::Forward * jetCameraData->CameraShakePivotDistance());
    // Set in world space after the pivot has moved, so the point starts at the steady camera
    // position and swings around the pivot ahead when that turns.
    targetShakePosition->SetPosition(targetCameraPosition->Position());
}

void JetCameraSystem::UpdateMachineGunZoom() {
    // Refilled while shooting and run down afterwards, so a delay of 0.5 keeps the zoom for about
    // half a second after the last shot.
    _zoomOutDelay = _machineGunSystem->Shooting() ? jetCameraData->ZoomOutDelay() : _zoomOutDelay - Time::FixedDelta;
    const float fieldOfView = _zoomOutDelay >= 0 ? jetCameraData->ZoomedInFov() : _initialFov;
    _camera->fieldOfView = Lerp(_camera->fieldOfView, fieldOfView, jetCameraData->ZoomLerpAnimationFactor());
}

void JetCameraSystem::UpdateCameraMovement() {
    TurnShakePivot();
    // Brought into the owner's frame because the blend below is assigned as a local position.
    const Vec3 shaken = Owner().WorldTransform().InversePoint(targetShakePosition->Position());
    const float shake = UpdateShakeWeight() * jetCameraData->ShakeIntensity();
    _camera->Owner().SetLocalPosition(Lerp(targetCameraPosition->LocalPosition(), shaken, shake));

    // Kept in world space between steps, which is what lets the view lag behind a turning jet.
    _lastCameraLookAt = Lerp(_lastCameraLookAt, targetCameraLookAt->Position(), jetCameraData->CameraLookAtLerp());
    _camera->Owner().LookAt(_lastCameraLookAt, jetDisplacement->Up());
}

void JetCameraSystem::UpdateDeadCamera() {
    // Gathered once, on the first step without lives; the optional tells "not gathered yet" from
    // "none found".
    if (!_deadCameraComponents) {
        _deadCameraComponents.emplace();
        for (DeadCameraComponent* camera : ComponentsContainer<DeadCameraComponent>::List()) {
            if (!camera->TeamComponent || camera->TeamComponent->TeamType == _teamComponent->TeamType) {
                _deadCameraComponents->emplace_back(camera);
            }
        }
    }

    const auto& cameras = *_deadCameraComponents;
    // Tries each id once, starting from DeadCameraId. With an empty list, ids 0, 1 and 2 all miss,
    // the third miss sets _noMoreCameras, and later steps leave the camera where it is.
    for (int skips = 0; !_noMoreCameras; _noMoreCameras = ++skips >= DeadCameraCount) {
        if (DeadCameraId < std::ssize(cameras) && cameras[DeadCameraId]) {
            const Object& pose = *cameras[DeadCameraId]->CameraPosition;
            return _camera->Owner().SetPose(pose.Position(), pose.Rotation());
        }
        DeadCameraId = (DeadCameraId + 1) % DeadCameraCount;
    }
}

void JetCameraSystem::TurnShakePivot() {
    _shakeTick += Time::FixedDelta;
    if (_shakeTick <= jetCameraData->ShakeVelocity()) return;
    // Subtracting keeps the remainder: at an interval of 0.1, a tick of 0.115 carries 0.015 over.
    _shakeTick -= jetCameraData->ShakeVelocity();
    const Vec3 shares{Random::Value() - 0.5f, Random::Value() - 0.5f, 0};
    targetShakePivot->SetLocalRotation(FromEuler(shares * jetCameraData->ShakeAngleVariance()));
}

float JetCameraSystem::UpdateShakeWeight() {
    const JetCameraData& data = *jetCameraData;
    const float speed = Length(_physicsComponent->velocity);
    // The first step has no earlier speed, so it counts as zero acceleration, not as a jolt from
    // standstill.
    const float acceleration = (speed - _lastVelocity.value_or(speed)) / Time::FixedDelta;
    _lastVelocity = speed;

    if (acceleration > 0) {
        _lastAcceleration = Lerp(_lastAcceleration, acceleration, data.ShakeAccelerationHighSlowdownFactor());
        return Normal(_lastAcceleration - data.ShakePeakHighAcceleration());
    }
    _lastAcceleration = Lerp(_lastAcceleration, acceleration, data.ShakeAccelerationLowSlowdownFactor());
    // Peaks when slowing at the tuned rate. At that peak with airSupport 0.4 the weight is 0.15 +
    // 0.6 * 0.7 = 0.57.
    return Normal(_lastAcceleration + data.ShakePeakLowAcceleration()) * 0.15f +
           (1 - _physicsComponent->airSupport) * 0.7f;
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

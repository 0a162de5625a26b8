/*
 * Turns finger movements into orbiting and zooming, and lets the camera drift round when it is
 * left alone. Each frame, one finger turns the camera and restarts the idle timer, while two or
 * more change the field of view. The picture's offset and the return to the widest view run as
 * timed blends beside this.
 */
#include "menus/cameras/hangar_camera.h"

namespace Aerovant::Menus {
namespace {

constexpr float LargestTurnPerFrame = 30;
constexpr float IdleSeconds = 5;
constexpr float IdleDegreesPerSecond = 1;

float LimitedTurn(float degrees) {
    return Clamp(degrees, -LargestTurnPerFrame, LargestTurnPerFrame);
}

}  // namespace

void HangarCamera::Start() {
    SetTarget(cameraTarget);
    Turn(initialCamRotation, initialCamHeight);
}

void HangarCamera::LateUpdate() {
    Orbitable::LateUpdate();

    const std::span<const TouchDrag::Finger> fingers = touchDrag->Fingers();
    if (fingers.size() >= 2) {
        Pinch(fingers[0], fingers[1]);
    } else if (fingers.size() == 1) {
        // The limit applies after the doubling: a sideways delta of 20 becomes 40 and is cut to
        // 30.
        Turn(LimitedTurn(2 * fingers[0].InputDelta.x), -LimitedTurn(fingers[0].InputDelta.y));
        _idleTimer = 0;
    }

    _idleTimer += Time::Delta();
    if (_idleTimer > IdleSeconds) Turn(IdleDegreesPerSecond * Time::Delta(), 0);
}

void HangarCamera::SetVisualOffset(bool state) {
    ResetFov();
    StartRoutine(ChangeVisualState(visualOffset, state ? visualOffsetGarage : Vec3(0)));
}

void HangarCamera::ResetFov() {
    if (orbitableCamera && orbitableCamera->IsLive()) StartRoutine(ResetFovCor());
}

void HangarCamera::Pinch(const TouchDrag::Finger& first, const TouchDrag::Finger& second) {
    const float spread = Distance(first.LastPosition, second.LastPosition);
    const float nextSpread = Distance(first.LastPosition + first.InputDelta, second.LastPosition + second.InputDelta);
    const float fovDelta = fovMax - fovMin;
    float& fov = orbitableCamera->fieldOfView;
    // Fingers moving apart make the difference negative, which narrows the view and so zooms in.
    // `fovMin` and `fovMax` must differ, since their difference is a divisor.
    fov = Clamp(fov + (spread - nextSpread) * std::abs(fovDelta - fov) / (2 * fovDelta), fovMin, fovMax);
}

void HangarCamera::Turn(float yaw, float pitch) {
    _yaw += yaw;
    _pitch += pitch;
    SetRotation(_yaw, _pitch);
}

Routine HangarCamera::ChangeVisualState(Vec3 from, Vec3 to) {
    return Blend(deltaTimeToTransition, Curve::EaseInOut(),
                 [=, this](float t) { visualOffset = glm::mix(from, to, t); });
}

Routine HangarCamera::ResetFovCor() {
    // Mixes from the current value, not the starting one, so it closes in faster than the curve:
    // from 40 towards 60, 0.5 gives 50 and a following 0.6 gives 56. The final 1 lands on
    // `fovMax`.
    return Blend(deltaTimeToTransition, Curve::EaseInOut(),
                 [this](float t) { orbitableCamera->fieldOfView = glm::mix(orbitableCamera->fieldOfView, fovMax, t); });
}

}  // namespace Aerovant::Menus

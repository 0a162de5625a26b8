#include "menus/cameras/orbitable.h"

#include "engine/physics/queries.h"

namespace Aerovant::Menus {
namespace {

constexpr float ObstacleClearance = 1.5f;

}  // namespace

void Orbitable::Created() {
    orbitableCamera = Owner().Require<Camera>();
}

void Orbitable::LateUpdate() {
    if (!_target) return;

    const float easing = Clamp01(Time::Delta() * drag);
    currentRotationX += DeltaAngle(currentRotationX, targetRotationX) * easing;
    currentRotationY += DeltaAngle(currentRotationY, targetRotationY) * easing;
    if (zoom) FollowPitchWithDistance();
    distance = Clamp(distance, distanceMin, distanceMax);
    AvoidObstacles();
    SetRotation(currentRotationX, currentRotationY, distance);
    ShiftView(*orbitableCamera, visualOffset);
}

void Orbitable::SetTarget(Ref<Object> newTarget, Vec3 offset) {
    _target = std::move(newTarget);
    _rotationOffset = offset;
    Init();
}

void Orbitable::Init() {
    currentRotationX = targetRotationX = ClampPitch(yMinLimit);
    currentRotationY = targetRotationY = 0;
    FollowPitchWithDistance();
    SetRotation(currentRotationX, currentRotationY, distance);
}

float Orbitable::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void Orbitable::SetRotation(float yaw, float& pitch) {
    targetRotationX = pitch = ClampPitch(pitch);
    targetRotationY = yaw;
}

void Orbitable::InstantRotation(float yaw, float& pitch) {
    SetRotation(yaw, pitch);
    currentRotationX = targetRotationX;
    currentRotationY = targetRotationY;
    SetRotation(currentRotationX, currentRotationY, distance);
}

void Orbitable::SetRotation(float pitch, float yaw, float rotDistance) {
    if (!_target) return;
    const Quat rotation = FromEuler({pitch, yaw, 0});
    Owner().SetPose(_target->Position() + posOffset - rotation * Axis::Forward * rotDistance,
                    rotation * FromEuler(_rotationOffset));
}

Routine Orbitable::SetNewDistance(float minDistance, float maxDistance, float minYDist, float maxYDist, Vec3 offset) {
    const Vec4 from(distanceMin, distanceMax, yMinLimit, yMaxLimit), to(minDistance, maxDistance, minYDist, maxYDist);
    const Vec3 fromOffset = posOffset;
    Routine change = Blend(1, Curve::EaseInOut(), [=, this](float t) {
        const Vec4 limits = glm::mix(from, to, t);
        distanceMin = limits[0];
        distanceMax = limits[1];
        yMinLimit = limits[2];
        yMaxLimit = limits[3];
        posOffset = glm::mix(fromOffset, offset, t);
    });
    co_await std::move(change);
}

void Orbitable::FollowPitchWithDistance() {
    SetDistance((currentRotationX - yMinLimit + yMinOffset) / (yMaxLimit - yMinLimit));
}

void Orbitable::AvoidObstacles() {
    const Vec3 direction = FromEuler({currentRotationX, currentRotationY, 0}) * -Axis::Forward;
    if (const auto hit = Physics::Raycast(_target->Position(), direction, distance + ObstacleClearance, IgnoreMask)) {
        distance = std::min(distance, hit->distance - ObstacleClearance);
    }
}

}  // namespace Aerovant::Menus

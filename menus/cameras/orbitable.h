#pragma once

#include "menus/cameras/camera_motion.h"

namespace Aerovant::Menus {

/// Keeps the camera on its object circling a target, clear of obstacles. X angles are pitch and Y angles yaw.
class Orbitable : public Component {
public:
    /// The layers that push the camera in: all but 2, 5, 8, 10 and 21.
    static constexpr uint32_t IgnoreMask = 0xFFDFFADB;

    void Created() override;
    void LateUpdate() override;

    Object* GetTarget() const { return _target.Get(); }
    /// Starts over from the lowest pitch. `offset` is a further turn of the camera, in Euler angles.
    void SetTarget(Ref<Object> newTarget, Vec3 offset = {});
    /// Keeps the angles.
    void SwitchTarget(Ref<Object> newTarget) { _target = std::move(newTarget); }
    void EnableOrbit() { SetEnabled(true); }
    void DisableOrbit() { SetEnabled(false); }
    void Init();

    Vec2 InitialRotation() const { return {0, yMinLimit}; }
    static float ClampAngle(float angle, float min, float max);
    /// Sets the angles to turn towards. The pitch is brought within its limits.
    void SetRotation(float yaw, float& pitch);
    /// The same without the turn.
    void InstantRotation(float yaw, float& pitch);
    /// Places the camera.
    void SetRotation(float pitch, float yaw, float rotDistance);
    void SetDistance(float distanceFactor) { distance = Lerp(distanceMin, distanceMax, distanceFactor); }
    /// Eases to new limits over one second.
    Routine SetNewDistance(float minDistance, float maxDistance, float minYDist, float maxYDist, Vec3 offset);

    float distanceMin = 1;
    float distanceMax = 5;
    float yMinLimit = 10;  ///< of the pitch
    float yMaxLimit = 45;
    float yMinOffset = 0;  ///< raises the lowest pitch
    float drag = 4;        ///< how fast the angles follow, per second
    bool zoom = true;      ///< the distance follows the pitch
    Vec3 posOffset{0};
    Vec3 visualOffset{0};  ///< in view space

    float distance = 0;
    float targetRotationX = 0;
    float targetRotationY = 0;
    float currentRotationX = 0;
    float currentRotationY = 0;

protected:
    Ref<Camera> orbitableCamera;

private:
    float ClampPitch(float pitch) const { return ClampAngle(pitch, yMinLimit + yMinOffset, yMaxLimit); }
    void FollowPitchWithDistance();
    void AvoidObstacles();

    Ref<Object> _target;
    Vec3 _rotationOffset{0};
};

}  // namespace Aerovant::Menus

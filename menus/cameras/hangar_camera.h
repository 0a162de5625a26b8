#pragma once

#include "menus/cameras/orbitable.h"
#include "menus/input/touch_drag.h"

namespace Aerovant::Menus {

/// The main menu's orbit: one finger turns it, two zoom, and left alone it drifts round the aircraft.
class HangarCamera : public Orbitable, public IFocusableCamera {
public:
    void Start() override;
    void LateUpdate() override;
    Vec3 Offset() const override { return visualOffset; }

    /// Eases the picture to the garage's offset or back to none, and zooms out.
    void SetVisualOffset(bool state);
    void ResetFov();

    float initialCamRotation = 240;  ///< yaw
    float initialCamHeight = 12.6f;  ///< pitch
    Ref<TouchDrag> touchDrag;
    Ref<Object> cameraTarget;
    float fovMin = 30;
    float fovMax = 60;
    Vec3 visualOffsetGarage{0};
    float deltaTimeToTransition = 0.5f;

private:
    void Pinch(const TouchDrag::Finger& first, const TouchDrag::Finger& second);
    void Turn(float yaw, float pitch);
    Routine ChangeVisualState(Vec3 from, Vec3 to);
    Routine ResetFovCor();

    float _yaw = 0;
    float _pitch = 0;
    float _idleTimer = 0;
};

}  // namespace Aerovant::Menus

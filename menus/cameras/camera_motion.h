#pragma once

#include "engine/core/core.h"
#include "engine/core/curve.h"
#include "engine/graphics/camera.h"

namespace Aerovant::Menus {

/// A behaviour that the focus manager can hand the camera to.
class IFocusableCamera {
public:
    /// The view-space shift of the picture while the camera travels back to this behaviour.
    virtual Vec3 Offset() const = 0;

protected:
    ~IFocusableCamera() = default;
};

struct Pose {
    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

    Vec3 position{0};
    Quat rotation;
};

/// Shows the scene as the camera's object sees it, shifted by `offset` in view space.
void ShiftView(Camera& camera, Vec3 offset);

/// Puts the camera the fraction `t` of the way between two poses.
void PlaceBetween(Camera& camera, const Pose& from, const Pose& to, float t, Vec3 offset);

/// Calls `show` once a frame with the fraction of `seconds` that has passed, from 0 to just short of 1.
Routine Travel(float seconds, std::function<void(float)> show);

/// Calls `show` once a frame with the curve's value at the fraction of `seconds` that passes with that frame, and a
/// last time with exactly 1.
Routine Blend(float seconds, Curve curve, std::function<void(float)> show);

}  // namespace Aerovant::Menus

#pragma once

#include <map>

#include "app/data/definitions/aircraft.h"
#include "menus/cameras/camera_motion.h"

namespace Aerovant::Menus {

using Metagame::UpgradePartName;

/// From a name such as "Cockpit".
std::optional<UpgradePartName> ParseUpgradePartName(std::string_view name);

/// Flies the camera on its object from one pose to another. A move goes on while the behaviour is disabled.
class MovableCamera : public Component, public IFocusableCamera {
public:
    void Created() override;
    Vec3 Offset() const override { return Vec3(0); }

    /// Both poses are read at once. The camera stands still while either object is gone.
    Routine MoveCamera(Ref<Object> from, Ref<Object> to);

    float delta = 0.6f;  ///< seconds
    Curve animationCurve;
    Vec3 camOffset{0};  ///< in view space

protected:
    Ref<Camera> cameraObject;
};

/// The aircraft store's view of the whole aircraft.
class AircraftCamera : public MovableCamera {
public:
    void FocusOnAircraft() { StartRoutine(MoveCamera(Owner(), target)); }
    void ResetCamera() { StopAllRoutines(); }

    Ref<Object> target;
};

/// The upgrade store's close-ups, one for each child of the scene's "ViewPositions".
class UpgradeCamera : public MovableCamera {
public:
    /// Where the scene has no view of that part, the camera stays.
    void SetPartView(UpgradePartName part);
    void ResetCamera();
    /// Steps on to the next part and eases in `visualOffset`, without moving.
    void FocusOnUpgrade();

    Vec3 visualOffset{0};
    UpgradePartName currentUpgradeType = UpgradePartName::Cockpit;

private:
    void Init();
    void StartMovingCamera(UpgradePartName part);
    Routine ChangeVisualState(Vec3 from, Vec3 to);

    Ref<Object> _viewPositions;
    std::map<std::string, Ref<Object>, std::less<>> _partsPos;
    RoutineHandle _partMove;
};

}  // namespace Aerovant::Menus

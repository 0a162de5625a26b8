#pragma once

#include <vector>

#include "menus/cameras/hangar_camera.h"
#include "menus/cameras/store_cameras.h"

namespace Aerovant::Menus {

/// Decides which behaviour drives the hangar's one camera. The behaviours form a stack: going back to one first
/// returns the camera to where that one left it.
class CameraFocusManager : public Component {
public:
    void ChangeFocusToHangar() { ChangeFocusTo(*hangarCamera); }
    void ChangeFocusToAircrafts() { ChangeFocusTo(*aircraftCamera); }
    void ChangeFocusToUpgrades() { ChangeFocusTo(*upgradeCamera); }

    Ref<HangarCamera> hangarCamera;
    Ref<UpgradeCamera> upgradeCamera;
    Ref<AircraftCamera> aircraftCamera;
    float transitionTime = 1;  ///< seconds that a return takes
    Curve animationCurve;

private:
    struct State {
        const IFocusableCamera* camera;  ///< on this same object
        Pose pose;                       ///< where the camera was when the focus last left it
    };

    void ChangeFocusTo(const IFocusableCamera& focusableCamera);
    Routine Recover(State state);
    Routine MoveCameraToPositionAndRotation(Vec3 offset, Pose pose);
    void Activate(const IFocusableCamera* focusableCamera);

    std::vector<State> _states;
};

}  // namespace Aerovant::Menus

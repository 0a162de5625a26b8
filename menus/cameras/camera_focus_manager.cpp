/*
 * Switches the camera between behaviours kept on a stack. A new one is pushed and takes over at
 * once, while one that is already on the stack gets the camera back through a timed move and is
 * enabled when that ends.
 */
#include "menus/cameras/camera_focus_manager.h"

namespace Aerovant::Menus {

void CameraFocusManager::ChangeFocusTo(const IFocusableCamera& focusableCamera) {
    if (!_states.empty() && _states.back().camera == &focusableCamera) return;
    // A return still under way would otherwise go on moving the camera and finally enable its own
    // target over the new one.
    StopAllRoutines();

    if (const auto earlier = std::ranges::find(_states, &focusableCamera, &State::camera); earlier != _states.end()) {
        // Drops whatever was opened later: from hangar, aircrafts, upgrades, going back to the
        // hangar leaves only the hangar.
        _states.erase(earlier + 1, _states.end());
        StartRoutine(Recover(_states.back()));
    } else {
        if (!_states.empty()) _states.back().pose = Pose::Of(Owner());
        _states.push_back({&focusableCamera});
        Activate(&focusableCamera);
    }
}

// Takes a copy, because the routine runs over many frames in which `_states` can change.
Routine CameraFocusManager::Recover(State state) {
    co_await MoveCameraToPositionAndRotation(state.camera->Offset(), state.pose);
    Activate(state.camera);
}

Routine CameraFocusManager::MoveCameraToPositionAndRotation(Vec3 offset, Pose pose) {
    return Travel(transitionTime, [=, this, start = Pose::Of(Owner())](float fraction) {
        PlaceBetween(Owner().Require<Camera>(), start, pose, animationCurve.Evaluate(fraction), offset);
    });
}

void CameraFocusManager::Activate(const IFocusableCamera* focusableCamera) {
    hangarCamera->SetEnabled(focusableCamera == hangarCamera.Get());
    upgradeCamera->SetEnabled(focusableCamera == upgradeCamera.Get());
    aircraftCamera->SetEnabled(focusableCamera == aircraftCamera.Get());
}

}  // namespace Aerovant::Menus

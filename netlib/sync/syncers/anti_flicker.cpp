#include "netlib/sync/syncers/anti_flicker.h"

namespace SyncKit {

void AntiFlicker::FixedUpdate() {
    const float kept = translateSmoothing;
    _offsetTranslate3rd *= kept * kept * kept;
    _offsetTranslate2nd *= kept * kept;
    _offsetTranslate *= kept;
    _offsetRotate = Engine::Lerp(Quat(), _offsetRotate, rotateSmoothing);
}

void AntiFlicker::Update() {
    EncloseFlicker();
    if (Engine::Length(_offsetTranslate) > maxTranslationOffset) DropLatestOffset();
    model->SetPose(SmoothPosition(), SmoothRotation());
}

void AntiFlicker::SuppressFlicker() {
    TakeSnapshot();
    _snapshot = true;
}

void AntiFlicker::EncloseFlicker() {
    if (!std::exchange(_snapshot, false)) return;
    const Vec3 correction = _snapshotPosition - SmoothPosition();
    _offsetTranslate3rd += std::exchange(_offsetTranslate2nd, std::exchange(_offsetTranslate, correction));
    _offsetRotate = glm::normalize(_snapshotRotation * Engine::Inverse(SmoothRotation()) * _offsetRotate);
    // The offsets make up for the whole jump at once, so the drawing must not spread the jump out as well.
    Owner().SkipInterpolation();
}

Vec3 AntiFlicker::SmoothPosition() const {
    return Owner().Position() + _offsetTranslate + _offsetTranslate2nd + _offsetTranslate3rd;
}

void AntiFlicker::TakeSnapshot() {
    if (_snapshot) return;  // a correction is under way and its starting point stands
    _snapshotPosition = SmoothPosition();
    _snapshotRotation = SmoothRotation();
}

void AntiFlicker::DropLatestOffset() {
    _offsetTranslate = Vec3();
    _offsetRotate = Quat();
}

}  // namespace SyncKit

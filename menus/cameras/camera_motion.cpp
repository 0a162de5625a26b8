/*
 * Places the camera and its view matrix, and runs timed movements that call a given function frame
 * by frame.
 */
#include "menus/cameras/camera_motion.h"

namespace Aerovant::Menus {

void ShiftView(Camera& camera, Vec3 offset) {
    const Transform shiftAndFlip{.position = offset, .scale = {1, 1, -1}};
    camera.SetViewMatrix(shiftAndFlip.Matrix() * glm::inverse(camera.Owner().WorldTransform().Matrix()));
}

void PlaceBetween(Camera& camera, const Pose& from, const Pose& to, float t, Vec3 offset) {
    camera.Owner().SetPose(Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t));
    ShiftView(camera, offset);
}

Routine Travel(float seconds, std::function<void(float)> show) {
    const double start = Time::Now();
    while (Time::Now() < start + seconds) {
        // Half a second into a movement of 2 seconds this gives 0.25. With `seconds` at 0 the loop
        // is never entered.
        show(static_cast<float>((Time::Now() - start) / seconds));
        co_await NextFrame();
    }
}

Routine Blend(float seconds, Curve curve, std::function<void(float)> show) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        show(curve.Evaluate(elapsed / seconds));
        co_await NextFrame();
    }
    // The last step in the loop can overshoot, as 0.95 + 0.1 of one second gives 1.05, so this
    // call settles on the exact end.
    show(1);
}

}  // namespace Aerovant::Menus

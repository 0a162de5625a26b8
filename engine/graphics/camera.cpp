/*
 * Orders the live cameras by depth and builds the matrices that take a world point to the screen.
 * WorldToScreenPoint goes through ViewMatrix, then ProjectionMatrix, and scales the result to
 * pixels.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/core/object.h"

namespace Engine {

void Camera::Stack(std::vector<const Camera*>& stack) {
    stack.assign(AllLive().begin(), AllLive().end());
    // Few cameras: an insertion sort keeps equal depths in order without a buffer.
    for (auto at = stack.begin(); at != stack.end(); ++at)
        std::rotate(std::upper_bound(stack.begin(), at, *at,
                                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; }),
                    at, at + 1);
    // The main camera paints over what comes before it, so those cameras are dropped. Without a
    // main camera the whole stack stays.
    stack.erase(stack.begin(), Main() ? std::ranges::find(stack, Main()) : stack.begin());
}

const Camera* Camera::Main() {
    const Camera* main = nullptr;
    for (const Camera* camera : AllLive()) {
        // At equal depth the later camera wins, which agrees with the order that Stack keeps.
        if (camera->background != Background::Keep && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

Mat4 Camera::ViewMatrix() const {
    if (_explicitView) return *_explicitView;
    const Transform pose = Owner().DrawnTransform();
    return glm::scale(Mat4(1), {1, 1, -1}) * glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 screen = Application::Get().screenSize;
    return glm::perspectiveRH_NO(Radians(fieldOfView), screen.x / screen.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1));
    // A point level with the camera has w = 0 and lands mid-screen instead of dividing by zero.
    const Vec2 fromCenter = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {(fromCenter + 1.f) / 2.f * Application::Get().screenSize, clip.w};
}

}  // namespace Engine

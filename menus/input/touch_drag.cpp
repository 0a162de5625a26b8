/*
 * Turns raw touches or the mouse into tracked fingers with a scaled movement, and raises events
 * for taps and hard presses. Update() takes one of three paths each frame: it clears everything
 * when there is no touch, follows the mouse as a single finger, or handles each touch by its own
 * id. Other code can read the tracked fingers through Fingers().
 */
#include "menus/input/touch_drag.h"

#include "engine/core/application.h"
#include "engine/ui/canvas.h"

namespace Aerovant::Menus {
namespace {

constexpr float FallbackDpi = 160;
constexpr double LongestTapSeconds = 0.2;
constexpr int MouseTrackId = 0;

}  // namespace

void TouchDrag::Created() {
    const float dpi = Application::Get().screenDpi;
    // Worked out once, so a later change of dragFactor has no effect. A factor of 0.4 at 160 dpi
    // gives 0.0025 a pixel, so 80 pixels, or half an inch, become 0.2.
    _dragMod = dragFactor / (dpi > 0 ? dpi : FallbackDpi);
}

void TouchDrag::Update() {
    const std::span<const Touch> touches = Input::Get().Touches();
    if (touches.empty()) {
        _fingers.clear();
        _firstClick = true;
    } else if (touches.front().finger == Input::MouseFinger) {
        ProcessMouse(touches.front());
    } else {
        for (const Touch& touch : touches) ProcessTouch(touch);
    }
}

bool TouchDrag::UIClick(Vec2 position) {
    return Ui::Canvas::HitTest(position) != nullptr;
}

bool TouchDrag::InsideRects(std::span<const Ref<Ui::Rectangle>> rects, Vec2 position) {
    return std::ranges::any_of(rects, [&](const Ref<Ui::Rectangle>& rect) {
        return rect && rect->Owner().IsActiveInHierarchy() && InsideCorners(*rect, position);
    });
}

bool TouchDrag::InsideCorners(const Ui::Rectangle& rect, Vec2 position) {
    const auto [min, max] = rect.ScreenRect();
    return min.x < position.x && position.x < max.x && min.y < position.y && position.y < max.y;
}

void TouchDrag::ProcessTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // A touch refused here gets no Finger, so its later phases find nothing below and are
        // dropped, even if it slides off the control.
        if (InsideRects(ignoreRects, touch.position) || UIClick(touch.position)) return;
        if (multiTouch || !IsDragging()) ReadTouch(StartFinger(touch.finger, touch.position), touch);
        return;
    }

    const auto finger = std::ranges::find(_fingers, touch.finger, &Finger::TrackId);
    if (finger == _fingers.end()) return;
    // The finger is not moved to the final position, so a tap is judged by the last one recorded.
    // The check must come before the erase, which ends the reference.
    if (touch.IsOver()) {
        CheckTap(*finger);
        _fingers.erase(finger);
    } else {
        MoveFinger(*finger, touch.position, touch.phase == TouchPhase::Moved);
        ReadTouch(*finger, touch);
    }
}

void TouchDrag::ProcessMouse(const Touch& mouse) {
    if (mouse.IsOver()) {
        _firstClick = true;
        if (IsDragging()) CheckTap(_fingers.front());
        _fingers.clear();
    } else if (!_firstClick) {
        if (IsDragging()) MoveFinger(_fingers.front(), mouse.position, true);
    } else if (!UIClick(mouse.position)) {  // over a control, it may yet start once it has left it
        _firstClick = false;
        StartFinger(MouseTrackId, mouse.position);
    }
}

TouchDrag::Finger& TouchDrag::StartFinger(int trackId, Vec2 position) {
    return _fingers.emplace_back(
        Finger{.LastPosition = position, .TrackId = trackId, .StartTime = Time::Now(), .StartPosition = position});
}

void TouchDrag::MoveFinger(Finger& finger, Vec2 position, bool isMoving) const {
    if (isMoving && finger.StartedMovingTime == 0) finger.StartedMovingTime = Time::Now();
    // The movement has to be taken before LastPosition is overwritten.
    finger.InputDelta = (position - finger.LastPosition) * _dragMod;
    finger.LastPosition = position;
}

void TouchDrag::ReadTouch(Finger& finger, const Touch& touch) const {
    finger.Pressure = touch.pressure;
    finger.Phase = touch.phase;
    finger.DeltaTime = Time::UnscaledDelta();
    CheckPressure(finger);
}

void TouchDrag::CheckTap(const Finger& finger) const {
    // Only the two ends count, not the path between them. With a tolerance of 3, moving 2 pixels
    // in 0.15 s is a tap, while holding for the full 0.2 s is not.
    if (Distance(finger.StartPosition, finger.LastPosition) < tapTolerance &&
        Time::Now() - finger.StartTime < LongestTapSeconds && !UIClick(finger.LastPosition)) {
        TapHappened(finger.LastPosition);
    }
}

void TouchDrag::CheckPressure(const Finger& finger) const {
    // Runs for each touch reading, so the event repeats while the press stays hard. The mouse does
    // not come through here.
    if (finger.Pressure > _minimumPressureToFire && !UIClick(finger.LastPosition)) PressureHappened();
}

}  // namespace Aerovant::Menus

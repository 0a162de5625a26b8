/*
 * Scrolls a content rectangle behind a window. Drags, the wheel, the glide and SetOffset all move
 * it through MoveBy, which keeps a bounded area between 0 and MaxOffset. Drag adds up the distance
 * of a frame, LateUpdate turns that into a velocity, and after the release LateUpdate keeps moving
 * the content while the velocity decays.
 */
#include "engine/ui/scroll_area.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Engine::Ui {
namespace {

constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float WheelStep = 140;

}  // namespace

void ScrollArea::Created() {
    GetRectangle().isHitTarget = GetRectangle().clipsChildren = true;
}

void ScrollArea::Disabled() {
    _isDragging = false;
    _velocity = 0;
}

void ScrollArea::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (_isDragging) {
        // The exchange empties the sum for the next frame. A finger that rests feeds in zeros, so
        // the velocity fades and letting go does not fling the content.
        _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, 0) / seconds, 20 * seconds);
        return;
    }
    // The power makes the decay independent of the frame rate: half a second leaves about 22% of
    // the speed. Decay alone would never reach zero, hence the cut at 4.
    _velocity = hasInertia && std::abs(_velocity) > 4 ? _velocity * std::pow(SpeedLeftAfterASecond, seconds) : 0;
    MoveBy(_velocity * seconds);
}

float ScrollArea::Offset() const {
    const Rect window = GetRectangle().LocalRect(),
               shown = content->ToParent(window).Bounds(content->LocalRectIn(window));
    return direction == Horizontal ? window.min.x - shown.min.x : shown.max.y - window.max.y;
}

void ScrollArea::SetOffset(float offset) {
    _velocity = 0;
    MoveBy(offset - Offset());
}

float ScrollArea::MaxOffset() const {
    return std::max(0.f, (content->Size() - GetRectangle().Size())[direction]);
}

float ScrollArea::NormalizedPosition() const {
    const float scrolled = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return direction == Horizontal ? scrolled : 1 - scrolled;
}

void ScrollArea::SetNormalizedPosition(float position) {
    SetOffset(MaxOffset() * (direction == Horizontal ? position : 1 - position));
}

void ScrollArea::BeginDrag(const Pointer&) {
    _isDragging = true;
    _velocity = _draggedThisFrame = 0;
    OnBeginDrag();
}

void ScrollArea::Drag(const Pointer& pointer) {
    const float distance = Forward() * pointer.delta[direction] / Canvas::Scale();
    _draggedThisFrame += distance;
    MoveBy(distance);
    OnDrag();
}

void ScrollArea::EndDrag(const Pointer&) {
    _isDragging = false;
    OnEndDrag();
}

void ScrollArea::Wheel(float notches) {
    if (isBounded) SetOffset(Offset() - notches * WheelStep);
}

void ScrollArea::MoveBy(float distance) {
    if (isBounded) {
        const float offset = Offset();
        // Content already out of range is pulled back even by a distance of 0, as when it has
        // shrunk.
        distance = Clamp(offset + distance, 0, MaxOffset()) - offset;
    }
    content->position[direction] += Forward() * distance;
}

}  // namespace Engine::Ui

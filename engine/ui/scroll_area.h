#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rectangle.h"

namespace Engine::Ui {

/// A masked window on a larger child, which follows the finger and the wheel and glides on after a flick.
class ScrollArea : public Widget, public IDragHandler {
public:
    enum Direction { Horizontal, Vertical };

    explicit ScrollArea(Direction direction) : direction(direction) {}

    void Created() override;
    void Disabled() override;
    void LateUpdate() override;

    /// How far the content is scrolled from its left or top edge.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void BeginDrag(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    void EndDrag(const Pointer& pointer) override;
    void Wheel(float notches) override;

    Event<> OnBeginDrag;
    Event<> OnDrag;
    Event<> OnEndDrag;

    const Direction direction;
    Ref<Rectangle> content;  ///< a direct child
    bool hasInertia = true;
    bool isBounded = true;  ///< off: whoever owns the area keeps the content in reach

private:
    /// Scrolling on moves the content left, or up.
    float Forward() const { return direction == Horizontal ? -1 : 1; }
    void MoveBy(float distance);

    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _isDragging = false;
};

}  // namespace Engine::Ui

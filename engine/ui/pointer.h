#pragma once

#include "engine/core/math.h"

// A component takes pointer events by implementing one of these. An event goes to the topmost hit target's object,
// or else to its nearest ancestor with such a component, and all later events of that finger follow it there.
namespace Engine::Ui {

/// Positions are screen pixels.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

class IPressHandler {
public:
    virtual void PointerDown(const Pointer&) {}
    /// Also when the finger is canceled, or an ancestor takes it for a drag.
    virtual void PointerUp(const Pointer&) {}
    /// Pressed and released on this widget, with no drag in between.
    virtual void Clicked(const Pointer&) {}

protected:
    ~IPressHandler() = default;
};

/// Every drag handler of the object hears of the drag.
class IDragHandler {
public:
    virtual void BeginDrag(const Pointer&) {}
    virtual void Drag(const Pointer&) {}
    virtual void EndDrag(const Pointer&) {}
    virtual void Wheel(float /*notches*/) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace Engine::Ui

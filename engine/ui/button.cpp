/*
 * Turns pointer events into clicks and a tint, and lets a click through only if neither the button
 * nor a group above it, up to the nearest canvas, is switched off.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"

namespace Engine::Ui {

void Button::Created() {
    GetRectangle().isHitTarget = true;
}

void Button::Disabled() {
    // A button disabled while held would otherwise still count as pressed when enabled again.
    PointerUp({});
}

bool Button::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const Group* group = object->Get<Group>(); group && !group->isInteractable) return false;
        // A group on the canvas itself still counts, as it is checked before the walk ends.
        if (object->Get<Canvas>()) break;
    }
    return _isInteractable;
}

void Button::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    ShowState();
}

void Button::PointerDown(const Pointer&) {
    _isPressed = IsInteractable();
    ShowState();
}

void Button::PointerUp(const Pointer&) {
    _isPressed = false;
    ShowState();
}

void Button::Clicked(const Pointer&) {
    if (IsInteractable()) OnClick();
}

void Button::ShowState() {
    constexpr Color pressed{0.74f, 0.76f, 0.8f, 1}, dimmed{0.6f, 0.63f, 0.7f, 0.55f};
    if (showsState) GetRectangle().tint = !_isInteractable ? dimmed : _isPressed ? pressed : Color();
}

}  // namespace Engine::Ui

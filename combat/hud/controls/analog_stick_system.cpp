/*
 * Turns one finger's position into steering input. Pointer events move the knob, and Update reads
 * its place back as a fraction of the travel, shaped by the input curve.
 */
#include "combat/hud/controls/analog_stick_system.h"

namespace Aerovant::Gameplay::inline Hud {

void AnalogStickSystem::Update() {
    if (!_jetSteerComponent) return;
    const Vec2 deflection = stick->GetRectangle().position / Travel();
    _jetSteerComponent->input = {data.inputCurve.Evaluate(deflection.x), data.inputCurve.Evaluate(deflection.y)};
}

void AnalogStickSystem::PointerDown(const Ui::Pointer& pointer) {
    // A newer finger takes over, and the older one's drags and release are then ignored.
    _finger = pointer.finger;
    frame->GetRectangle().SetScreenPosition(pointer.position);
    SetHeld(true);
}

void AnalogStickSystem::Drag(const Ui::Pointer& pointer) {
    if (pointer.finger != _finger) return;
    const Vec2 offset = frame->GetRectangle().ToScreen().InversePoint(pointer.position);
    // Clamps to a circle, keeping the direction: with a travel of 100, an offset of (300, 400)
    // becomes (60, 80).
    stick->GetRectangle().position = Normalized(offset) * std::min(Length(offset), Travel());
}

void AnalogStickSystem::PointerUp(const Ui::Pointer& pointer) {
    if (pointer.finger == _finger) Release();
}

void AnalogStickSystem::Release() {
    if (std::exchange(_finger, std::nullopt)) SetHeld(false);
}

void AnalogStickSystem::SetHeld(bool isHeld) {
    stick->GetRectangle().position = {};
    frame->SetPressed(isHeld);
    stick->SetPressed(isHeld);
    if (!_jetSteerComponent) return;
    _jetSteerComponent->input = {};
    // BasicMoveSystem waits for this to be false before it starts to level the wings.
    _jetSteerComponent->active = isHeld;
}

}  // namespace Aerovant::Gameplay::inline Hud

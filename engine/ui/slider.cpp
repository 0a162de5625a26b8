/*
 * Holds a value from 0 to 1 that code and the finger both change through SetNormalizedValue, which
 * updates the handle and the fill before it tells the listeners.
 */
#include "engine/ui/slider.h"

namespace Engine::Ui {

void Slider::Created() {
    GetRectangle().isHitTarget = true;
    ShowValue();
}

void Slider::SetNormalizedValue(float value) {
    // Compares after clamping, so dragging on past an end raises no more events.
    if (std::exchange(_normalized, Clamp01(value)) == Clamp01(value)) return;
    ShowValue();
    OnValueChanged(Value());
}

void Slider::Drag(const Pointer& pointer) {
    const Rectangle& track = handle ? handle->Owner().Parent()->Require<Rectangle>() : GetRectangle();
    const Rect span = track.LocalRect();
    SetNormalizedValue(
        InverseLerp(span.min[_axis], span.max[_axis], track.ToScreen().InversePoint(pointer.position)[_axis]));
}

void Slider::ShowValue() const {
    if (handle) handle->anchorMin[_axis] = handle->anchorMax[_axis] = _normalized;
    if (fill) fill->fillAmount = _normalized;
}

}  // namespace Engine::Ui

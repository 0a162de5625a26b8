/*
 * Turns queued host events into one state per frame. `BeginFrame` clears what lasted a single
 * frame, then applies changes in order until an `Apply` returns false. That change and everything
 * behind it stay queued, which keeps their order.
 */
#include "engine/core/input.h"

#include "engine/core/world.h"

namespace Engine {

Input& Input::Get() {
    return WorldState<Input>();
}

void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) touch = {touch.finger, TouchPhase::Stationary, touch.position, {}, touch.pressure};
    _changed.reset();
    _typed.reset();
    _typedText.clear();
    _wheel = 0;

    auto next = _queue.begin();
    while (next != _queue.end() && std::visit([this](const auto& change) { return Apply(change); }, *next)) ++next;
    _queue.erase(_queue.begin(), next);
}

bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(_touches, change.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (change.phase == TouchPhase::Began) _touches.push_back(change);
        return true;
    }
    // A touch that began in this frame takes no further change, so its release waits for the next
    // one.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    touch->delta += change.position - touch->position;
    touch->position = change.position;
    touch->pressure = change.pressure;
    touch->phase = change.IsOver() ? change.phase : TouchPhase::Moved;
    return true;
}

bool Input::Apply(KeyChange change) {
    const auto key = static_cast<size_t>(change.key);
    // A key also waits once text has arrived, so the frame never shows it together with text
    // queued before it.
    if (_changed[key] || !_typedText.empty()) return false;
    // A repeated down of a held key counts as typed but not as changed.
    _changed[key] = _held[key] != change.isDown;
    _held[key] = _typed[key] = change.isDown;
    return true;
}

bool Input::Apply(const std::string& text) {
    _typedText += text;
    return true;
}

bool Input::Apply(float notches) {
    _wheel += notches;
    return true;
}

}  // namespace Engine

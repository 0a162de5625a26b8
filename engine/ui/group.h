#pragma once

#include "engine/ui/rectangle.h"

namespace Engine::Ui {

/// Fades or switches off everything at and below its object.
class Group : public Widget {
public:
    Tween FadeTo(float target, float seconds) {
        return Tween::To(
            this, [this] { return alpha; }, [this](float value) { alpha = value; }, target, seconds);
    }

    float alpha = 1;
    bool isInteractable = true;  ///< off: its buttons ignore taps, but still catch them
    bool blocksPointer = true;   ///< off: the pointer passes through
};

}  // namespace Engine::Ui

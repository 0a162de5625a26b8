#pragma once

#include "engine/ui/painter.h"
#include "engine/ui/rectangle.h"

namespace Engine::Ui {

/// A rectangle as it lands on the screen, with all that it inherits.
struct Surface {
    Affine toScreen;
    Rect rect;
    Rect clip;
    Color tint;
};

/// A widget that draws something in its rectangle.
class Graphic : public Widget {
public:
    virtual void Paint(Painter& painter, const Surface& surface) = 0;

    Tween FadeTo(float alpha, float seconds) {
        return Tween::To(
            this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
    }

    Color color;
};

}  // namespace Engine::Ui

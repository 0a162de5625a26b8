#pragma once

#include "engine/ui/rectangle.h"

namespace Engine::Ui {

class Painter;

/// The top of a UI tree. It spans the screen and is drawn by its own sorting order, wherever its object is parented.
///
/// Screens are laid out for 1920 x 1080 units. A window of another shape gets more units on one axis, never fewer.
class Canvas : public Widget {
public:
    static inline const Vec2 ReferenceSize{1920, 1080};

    explicit Canvas(int order = 0) : sortingOrder(order) {}

    void Enabled() override;
    void Disabled() override;

    /// Pixels per unit.
    static float Scale();
    /// The screen in units, with the origin in its middle.
    static Rect Area();
    static Affine ToScreen();

    /// Arranges all layouts now instead of at the end of the frame.
    static void UpdateLayouts();
    static void PaintAll(Painter& painter);
    /// The topmost hit target at a screen point, or null.
    static Object* HitTest(Vec2 point);

    int sortingOrder;  ///< higher is on top; of equals, the one enabled last
};

}  // namespace Engine::Ui

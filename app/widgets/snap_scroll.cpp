/*
 * Eases a scroll area from where a drag left it to the nearest of itemCount evenly spaced stops,
 * moving a little each frame along a curve.
 */
#include "app/widgets/snap_scroll.h"

namespace Aerovant::Views::inline Base {

Routine SnapScroll::Snap() {
    if (!scrollRect) throw std::logic_error("Scroll Rect can not be null");
    if (itemCount == 0) throw std::logic_error("Item count can not be zero");
    const bool isSameAxis =
        (direction == SnapDirection::Vertical) == (scrollRect->direction == Ui::ScrollArea::Vertical);
    // A single item has no spacing, and the step below would divide by zero.
    if (itemCount == 1 || !isSameAxis) co_return;

    const float start = scrollRect->NormalizedPosition(), step = 1.f / static_cast<float>(itemCount - 1);
    // With 5 items the step is 0.25, so a start of 0.6 gives 2.4, rounds to 2 and ends at 0.5.
    const float end = step * std::nearbyint(start / step);  // halves go to the even stop
    const float duration = std::abs(end - start) / speed;
    for (float t = 0; t < 1;) {
        // Already at a stop, the duration is 0, and t goes straight to 1 instead of dividing by
        // it.
        t = duration > 0 ? std::min(1.f, t + Time::Delta() / duration) : 1;
        scrollRect->SetNormalizedPosition(start + (end - start) * curve.Evaluate(t));
        co_await EndOfFrame();
    }
}

}  // namespace Aerovant::Views::inline Base

#pragma once

#include "engine/core/core.h"
#include "engine/core/curve.h"
#include "engine/ui/scroll_area.h"

namespace Aerovant::Views::inline Base {

enum class SnapDirection { Horizontal, Vertical };

/// Sits beside a scroll area, and eases it to the nearest of evenly spaced stops after a drag.
class SnapScroll : public Component, public Ui::IDragHandler {
public:
    void BeginDrag(const Ui::Pointer&) override { _snap.Stop(); }
    void EndDrag(const Ui::Pointer&) override { _snap = StartRoutine(Snap()); }

    Ref<Ui::ScrollArea> scrollRect;
    SnapDirection direction = SnapDirection::Horizontal;  ///< an area that scrolls the other way is left alone
    int itemCount = 0;
    Curve curve;
    float speed = 1;  ///< whole lengths a second

private:
    Routine Snap();

    RoutineHandle _snap;
};

}  // namespace Aerovant::Views::inline Base

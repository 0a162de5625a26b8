/*
 * Fixes, as a wait is made, which frame or fixed step it is for.
 */
#include "engine/core/waits.h"

#include "engine/core/world.h"

namespace Engine {

// In frame 10 this gives 9 + 1 = 10 before the drawing and 10 + 1 = 11 after it.
EndOfFrame::EndOfFrame() : _frame(World::Current().Clock().lastDrawnFrame + 1) {}

NextFixedStep::NextFixedStep() : _step(World::Current().Clock().fixedSteps) {}

bool NextFixedStep::IsOver() const {
    return World::Current().Clock().fixedSteps > _step;
}

}  // namespace Engine

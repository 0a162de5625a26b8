/*
 * Swaps the sprite as fingers enter and leave the button, if that is enabled.
 */
#include "combat/hud/controls/custom_button.h"

#include "engine/core/input.h"

namespace Aerovant::Gameplay::inline Hud {

void CustomButton::Update() {
    if (!onPointerEnterEvent) return;
    const Rect area = GetRectangle().ScreenRect();
    const bool isUnderFinger = std::ranges::any_of(
        Input::Get().Touches(), [&](const Touch& touch) { return !touch.IsOver() && area.Contains(touch.position); });
    // Acts only on a change, so a sprite set through SetPressed is not overwritten every frame.
    if (std::exchange(_isUnderFinger, isUnderFinger) != isUnderFinger) SetPressed(isUnderFinger);
}

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Shows the cooldown rounded up, so 0.2 s still reads 1 and the text hides only at zero.
 */
#include "combat/hud/controls/flare_button.h"

namespace Aerovant::Gameplay::inline Hud {

void FlareButton::Update() {
    const int seconds = _flareSystem ? static_cast<int>(std::ceil(_flareSystem->Cooldown())) : 0;
    cooldownText->Owner().SetActive(seconds > 0);
    cooldownText->SetValue(std::to_string(seconds));
}

}  // namespace Aerovant::Gameplay::inline Hud

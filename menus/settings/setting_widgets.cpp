/*
 * Animates the switch and keeps the choice's index and label in step, once a frame.
 */
#include "menus/settings/setting_widgets.h"

namespace Aerovant::Views::inline Settings {

void ToggleSetting::Update() {
    const float target = isOn ? background->Size().x - handle->Size().x : 0;
    const float step = std::min(1.0f, Time::UnscaledDelta() / SlideSeconds);
    // Covers a share of the remaining way; the cap at 1 stops a long frame from overshooting.
    handle->position = Lerp(handle->position, Vec2(target, 0), step);
    fill->fillAmount = (handle->position.x + handle->Size().x / 2) / background->Size().x;
}

void ChoiceSetting::Enabled() {
    previousButton->OnClick.Add(WhileEnabled(), [this] { HandleClickPrevious(); });
    nextButton->OnClick.Add(WhileEnabled(), [this] { HandleClickNext(); });
}

void ChoiceSetting::Update() {
    if (values.empty()) return;
    index = Index();
    label->SetValue(values[index]);
}

// Rounds down, unlike `%`, so stepping back from 0 wraps: `Mod(-1, 3)` is -1 + 3 = 2.
int32_t ChoiceSetting::Mod(int32_t a, int32_t b) {
    return a - b * static_cast<int32_t>(std::floor(static_cast<float>(a) / static_cast<float>(b)));
}

}  // namespace Aerovant::Views::inline Settings

/*
 * Fades one row of the feed in and out and fills its two name labels.
 */
#include "combat/hud/feed/death_log_element.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void DeathLogElement::Show() {
    canvasGroup->alpha = 0;
    canvasGroup->FadeTo(1, FadeSeconds);
}

Task<> DeathLogElement::Hide() {
    // The promise turns the tween's completion callback into a task that a coroutine can await.
    const Promise<> faded;
    canvasGroup->alpha = 1;
    canvasGroup->FadeTo(0, FadeSeconds).OnComplete([faded] { faded.Resolve(); });
    return faded.GetTask();
}

void DeathLogElement::SetName(Ui::Text& label, std::string_view name, Color color) {
    label.SetPlainValue(name);
    label.color = color;
}

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Counts down the respawn wait on screen and passes on clicks on the instant-respawn button. The
 * timer feeds the label and triggers nothing at zero.
 */
#include "combat/hud/match/respawn_view.h"

#include "app/data/utils/format_utils.h"

namespace Aerovant::Gameplay::inline Hud {

void RespawnView::Enabled() {
    instantRespawn->OnClick.Add(WhileEnabled(), [this] { OnInstantRespawnClick(); });
    ShowTimer();
}

void RespawnView::Update() {
    _timer = std::max(_timer - Time::Delta(), 0.f);
    ShowTimer();
}

void RespawnView::Setup(const Metagame::Product& product) {
    instantRespawnCurrency->sprite =
        product.Price.Currency().Type == Metagame::CurrencyType::Hard ? hardIcon : softIcon;
    instantRespawnPrice->SetValue(Utils::FormatUtils::FormatInteger(product.Price.Value()));
}

void RespawnView::SetDeathCause(std::string_view name) {
    deathCause->Owner().SetActive(!name.empty());
    // Escaping keeps markup in a player's name from changing the format of the line.
    deathCause->SetValue(fmt::format("You've been killed by <color=#FF5977>{}</color>", Ui::Text::Escape(name)));
}

void RespawnView::Show(bool instantRespawnEnabled) {
    Owner().SetActive(true);
    instantRespawn->SetInteractable(instantRespawnEnabled);
}

void RespawnView::ShowTimer() {
    // Rounded up, so 2.1 seconds show as 3, and 0 appears only when the wait is over.
    timerText->SetValue(std::to_string(static_cast<int>(std::ceil(_timer))));
}

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Runs the respawn countdown on a jet's icon and applies colour and size to a whole roster. A
 * countdown is running exactly while _timer holds a value.
 */
#include "combat/hud/match/team_roster.h"

namespace Aerovant::Gameplay::inline Hud {

void PlayerJetIcon::Update() {
    if (!_timer) return;
    *_timer -= Time::Delta();
    // Adding 0.99 before the cast rounds up: 2.3 shows as 3.
    timerLabel->SetValue(fmt::format("{}<size=60>s</size>", static_cast<int>(*_timer + 0.99f)));
    if (*_timer >= 0) return;
    _timer.reset();
    SetJetIconEnabled(true);
}

void PlayerJetIcon::SetJetIconEnabled(bool enabled) {
    jetCanvasGroup->alpha = enabled ? 1 : 0.2f;
    timerLabel->Owner().SetActive(!enabled);
}

void PlayerJetIcon::SetCountdown(float seconds) {
    SetJetIconEnabled(false);
    SetTimer(seconds);
}

void UiTeamContainer::SetColor(Color color) {
    for (const Ref<PlayerJetIcon>& icon : PlayerJetIcons) icon->JetIcon->color = color;
}

void UiTeamContainer::SetNumberOfPlayers(int count) {
    // Icons from index `count` on are hidden.
    for (int position = 0; const Ref<PlayerJetIcon>& icon : PlayerJetIcons) icon->Owner().SetActive(position++ < count);
}

}  // namespace Aerovant::Gameplay::inline Hud

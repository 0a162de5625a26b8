/*
 * Steps through the captions before a match and sorts the players into two lists. CountDown resets
 * and starts the counter, Update advances it in unscaled time, and OnDone resumes the waiting
 * coroutine.
 */
#include "combat/hud/match/timer_view.h"

#include "metagame/match/player_tag.h"

namespace Aerovant::Gameplay::inline Hud {

void TimerView::Update() {
    if (!_isCounting) return;
    _timer += Time::UnscaledDelta();
    if (_timer < 1) return;
    // Keeping the remainder stops long frames from adding up to a delay: 1.25 leaves 0.25.
    _timer -= 1;
    if (_step + 1 < steps.size()) {
        text->SetValue(steps[++_step]);
    } else {
        _isCounting = false;
        OnDone();
    }
}

void TimerView::SetTeam(TeamType team) {
    _playerTeam = team;
    attackLabel->Owner().SetActive(team == TeamType::Attacker);
    defendLabel->Owner().SetActive(team == TeamType::Defender);
}

void TimerView::AddPlayer(std::string_view playerName, Ui::Sprite flag, TeamType playerTeam) {
    // The list depends on _playerTeam, so SetTeam has to come first.
    Object& node =
        playerTeam == _playerTeam ? allyList->Instantiate(allyTagPrefab) : enemyList->Instantiate(enemyTagPrefab);
    auto& tag = node.Require<Metagame::PlayerTag>();
    tag.SetName(playerName);
    tag.SetFlag(flag);
}

Task<> TimerView::CountDown() {
    _step = 0;
    _timer = 0;
    _isCounting = true;
    text->SetValue(steps.at(0));
    text->Owner().SetActive(true);

    const Scope whileWaiting;
    const Promise<> done;
    OnDone.Add(whileWaiting, [done] { done.Resolve(); });
    co_await done.GetTask();
    text->Owner().SetActive(false);
}

}  // namespace Aerovant::Gameplay::inline Hud

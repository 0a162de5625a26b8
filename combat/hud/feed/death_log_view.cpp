/*
 * Queues kills and shows them as rows, each run by its own coroutine from creation to destruction.
 * Update starts rows while _elementCount is below the limit, and a finished coroutine gives its
 * place back.
 */
#include "combat/hud/feed/death_log_view.h"

namespace Aerovant::Gameplay::inline Hud {

void DeathLogView::AppendLog(std::optional<Player> cause, Player target, Weapon weapon) {
    _queue.push({std::move(cause), std::move(target), weapon});
}

void DeathLogView::Update() {
    // The loop stops at the limit only because ShowForAWhile raises _elementCount before its first
    // wait.
    for (; _elementCount < data->MaxElementCount() && !_queue.empty(); _queue.pop())
        ShowForAWhile(std::move(_queue.front()));
}

Color DeathLogView::GetColor(TeamType team) const {
    return team == _teamComponent->TeamType ? allyColor : enemyColor;
}

Ui::Sprite DeathLogView::GetImage(Weapon weapon) const {
    switch (weapon) {
        case Weapon::None: return suicideImage;
        case Weapon::Missile: return missileImage;
        case Weapon::Rifle: return rifleImage;
    }
    return {};
}

Task<> DeathLogView::ShowForAWhile(Element element) {
    const Ref<DeathLogElement> row = Owner().Instantiate(elementPrefab).Require<DeathLogElement>();
    row->Owner().SetSiblingIndex(0);
    ++_elementCount;
    if (element.Cause) {
        row->SetAgent(element.Cause->Name, GetColor(element.Cause->Team));
        row->ShowAgent();
    } else {
        row->HideAgent();
    }
    row->SetTarget(element.Target.Name, GetColor(element.Target.Team));
    row->SetImage(GetImage(element.Weapon));
    row->Show();

    co_await WaitUnscaledSeconds(data->Duration());
    co_await row->Hide();
    row->Owner().Destroy();
    // The place is freed after the fade, so a fading row still counts against the limit.
    --_elementCount;
}

}  // namespace Aerovant::Gameplay::inline Hud

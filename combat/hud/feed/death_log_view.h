#pragma once

#include <queue>

#include "app/data/tuning/death_log_data.h"
#include "combat/hud/feed/death_log_element.h"
#include "combat/match/match_hud.h"

namespace Aerovant::Gameplay::inline Hud {

/// The kill feed. It shows a few rows at a time, the newest first; the rest wait their turn.
class DeathLogView : public Component {
public:
    using Player = Combatant;

    struct Element {
        std::optional<Player> Cause;  ///< none for a crash
        Player Target;
        Gameplay::Weapon Weapon{};
    };

    void Setup(TeamComponent& teamComponent) { _teamComponent = teamComponent; }
    void AppendLog(std::optional<Player> cause, Player target, Weapon weapon);
    void Update() override;

    Color GetColor(TeamType team) const;
    Ui::Sprite GetImage(Weapon weapon) const;

    const DeathLogData* data = nullptr;
    Template elementPrefab;
    Color allyColor;
    Color enemyColor;
    Ui::Sprite missileImage;
    Ui::Sprite rifleImage;
    Ui::Sprite suicideImage;

private:
    Task<> ShowForAWhile(Element element);

    Ref<TeamComponent> _teamComponent;
    std::queue<Element> _queue;
    int _elementCount = 0;
};

}  // namespace Aerovant::Gameplay::inline Hud

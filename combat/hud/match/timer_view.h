#pragma once

#include "combat/entities/jet_components.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// The countdown before a match, with the objective and both teams. It runs while the game stands still.
class TimerView : public Component {
public:
    void Created() override { text->SetValue(steps.at(0)); }
    void Update() override;

    void SetTeam(TeamType team);
    void AddPlayer(std::string_view playerName, Ui::Sprite flag, TeamType playerTeam);
    /// Shows each step for one second.
    Task<> CountDown();

    Event<> OnDone;

    Ref<Ui::Text> text;
    Ref<Ui::Text> attackLabel;
    Ref<Ui::Text> defendLabel;
    Ref<Object> allyList;
    Ref<Object> enemyList;
    Template allyTagPrefab;
    Template enemyTagPrefab;
    std::vector<std::string> steps;

private:
    TeamType _playerTeam{};
    size_t _step = 0;
    float _timer = 0;
    bool _isCounting = false;  // the first step stays up while the room is awaited
};

}  // namespace Aerovant::Gameplay::inline Hud

#pragma once

#include <map>

#include "combat/entities/health_component.h"
#include "combat/entities/jet_components.h"
#include "combat/entities/score_component.h"
#include "combat/hud/score/score_player_info.h"
#include "combat/hud/score/toggle_active_button.h"

namespace Aerovant::Gameplay::inline Hud {

/// The live table of both teams. The player opens it; it opens by itself for a respawn and for the result.
class ScoreTableController : public Component {
public:
    /// Rows keep the order of `scoreComponents`. A jet that comes later gets none.
    void Setup(const std::string& localPlayerId, const TeamComponent& teamComponent,
               std::span<ScoreComponent* const> scoreComponents);
    void SetPlayersPerTeam(int count);

    /// Makes room for the respawn panel at the table's foot, and marks the killer.
    void ShowRespawn(const Culprit& deathCause);
    void HideRespawn();
    /// Freezes the scores, and makes room for the result above the table.
    void SetupForMatchEnd();

    std::vector<Ref<ScorePlayerInfo>> allyPlayersInfo;
    std::vector<Ref<ScorePlayerInfo>> enemyPlayersInfo;
    /// The headings over the rows' objectives cells, which show only on the attackers' side.
    Ref<Object> allyObjectivesHeading;
    Ref<Object> enemyObjectivesHeading;
    Ref<Ui::Image> overlay;
    Ref<Ui::Rectangle> table;
    Ref<ToggleActiveButton> toggle;

private:
    void FillRow(ScorePlayerInfo& row, ScoreComponent& score, const std::string& localPlayerId);
    void SetRespawnLayout(bool isOn);

    std::map<std::string, Ref<ScorePlayerInfo>> _scoresById;
    Scope _whileCounting;
    bool _hasRespawnLayout = false;
};

}  // namespace Aerovant::Gameplay::inline Hud

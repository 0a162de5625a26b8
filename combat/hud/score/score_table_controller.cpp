/*
 * Deals the players' scores out to the rows of two sides and subscribes each row to its player's
 * events, so the numbers change without a per-frame update. The subscriptions share one scope,
 * whose end freezes the table. Setup also fills the id lookup through which ShowRespawn finds the
 * killer's row. Respawn and match end both move the table by relative steps, so their order and
 * number matter.
 */
#include "combat/hud/score/score_table_controller.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

constexpr float LayoutShift = 100;

}  // namespace

void ScoreTableController::Setup(const std::string& localPlayerId, const TeamComponent& teamComponent,
                                 std::span<ScoreComponent* const> scoreComponents) {
    const bool alliesAttack = teamComponent.TeamType == TeamType::Attacker;
    allyObjectivesHeading->SetActive(alliesAttack);
    enemyObjectivesHeading->SetActive(!alliesAttack);
    std::span freeAllyRows = allyPlayersInfo, freeEnemyRows = enemyPlayersInfo;
    for (ScoreComponent* score : scoreComponents) {
        const bool isAlly = score->Owner().Require<TeamComponent>().TeamType == teamComponent.TeamType;
        // A reference, because the shortened span has to be stored back in the list it came from.
        auto& freeRows = isAlly ? freeAllyRows : freeEnemyRows;
        if (freeRows.empty()) continue;  // a peer can claim a side that is already full
        FillRow(*freeRows.front(), *score, localPlayerId);
        freeRows = freeRows.subspan(1);
    }
}

void ScoreTableController::SetPlayersPerTeam(int count) {
    // A count of 3 shows rows 0 to 2. The enemy list must be at least as long as the ally list, or
    // at() throws.
    for (int i = 0; i < std::ssize(allyPlayersInfo); ++i) {
        allyPlayersInfo[i]->Owner().SetActive(i < count);
        enemyPlayersInfo.at(i)->Owner().SetActive(i < count);
    }
}

void ScoreTableController::ShowRespawn(const Culprit& deathCause) {
    toggle->SetEnabled(false);
    Owner().SetActive(true);
    SetRespawnLayout(true);
    if (!deathCause) return;
    // A killer without a row is simply not marked; find avoids the empty entry that operator[]
    // would add.
    if (const auto killer = _scoresById.find(deathCause->playerId); killer != _scoresById.end())
        killer->second->SetKillerHighlight(true);
}

void ScoreTableController::HideRespawn() {
    toggle->SetEnabled(true);
    // Closes the table even if the player had opened it before the respawn.
    Owner().SetActive(false);
    SetRespawnLayout(false);
    for (const auto& [id, row] : _scoresById) row->SetKillerHighlight(false);
}

void ScoreTableController::SetupForMatchEnd() {
    _whileCounting.End();
    toggle->SetEnabled(false);
    overlay->SetEnabled(false);
    // Undoes a respawn shift that may still be on, so the move below starts from the normal place.
    SetRespawnLayout(false);
    // Each call lowers the table further, so this must run once per match.
    table->position.y -= LayoutShift;
}

void ScoreTableController::FillRow(ScorePlayerInfo& row, ScoreComponent& score, const std::string& localPlayerId) {
    const Object& jet = score.Owner();
    const std::string& id = jet.Require<IdComponent>().id;
    const auto& name = jet.Require<NameComponent>();
    auto& health = jet.Require<HealthComponent>();

    row.Init();
    row.SetPlayerInfo(id == localPlayerId, name.playerName, name.flag, name.rankIcon);
    row.SetLives(health.Lives);
    row.Owner().Require<ScoreColumnHider>().SetColumnVisibility(jet.Require<TeamComponent>().TeamType ==
                                                                TeamType::Attacker);
    _scoresById[id] = row;

    score.OnKillsIncrement.Add(_whileCounting, Bind(&row, &ScorePlayerInfo::SetKills));
    score.OnDeathsIncrement.Add(_whileCounting, Bind(&row, &ScorePlayerInfo::SetDeaths));
    score.OnTargetsIncrement.Add(_whileCounting, Bind(&row, &ScorePlayerInfo::SetObjectives));
    // Reads the lives when the event fires and ignores its arguments, so one lambda serves both
    // events. Health is held by plain reference because its own events make the call; the row may
    // be gone by then and is checked.
    const auto showLives = [row = Ref(row), &health](const auto&...) {
        if (row) row->SetLives(health.Lives);
    };
    health.OnDestroy.Add(_whileCounting, showLives);
    health.OnRemoteDestroy.Add(_whileCounting, showLives);
}

void ScoreTableController::SetRespawnLayout(bool isOn) {
    // A repeated request must stop here, since the shifts are relative and would add up; on and
    // off give -100 and +100, which cancel out.
    if (std::exchange(_hasRespawnLayout, isOn) == isOn) return;
    table->SetPlace(table->Inset({0, 0, 0, isOn ? -LayoutShift : LayoutShift}));
}

}  // namespace Aerovant::Gameplay::inline Hud

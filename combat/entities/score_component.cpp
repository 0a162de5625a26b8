/*
 * Passes each score's increment on to its event, and lets kills also advance the streak.
 */
#include "combat/entities/score_component.h"

namespace Aerovant::Gameplay::inline GameplayScoreTable {

void ScoreComponent::Start() {
    Kills.Callback = [this](int kills) {
        // Updated before the event, so its listeners already see the new maximum.
        _maxStreak = std::max(_maxStreak, ++_currentStreak);
        OnKillsIncrement(kills);
    };
    Deaths.Callback = std::cref(OnDeathsIncrement);
    Objectives.Callback = std::cref(OnObjectivesIncrement);
    Targets.Callback = std::cref(OnTargetsIncrement);
}

}  // namespace Aerovant::Gameplay::inline GameplayScoreTable

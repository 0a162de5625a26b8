#pragma once

#include "combat/entities/components_container.h"

namespace Aerovant::Gameplay::inline GameplayScoreTable {

struct ScoreValue {
    void IncrementValue() {
        ++Value;
        if (Callback) Callback(Value);
    }

    int Value = 0;
    std::function<void(int)> Callback;
};

/// What one pilot has achieved in this match.
class ScoreComponent : public GameComponent<ScoreComponent> {
public:
    void Start() override;

    /// The most kills within one life.
    int MaxStreak() const { return _maxStreak; }
    void ResetStreak() { _currentStreak = 0; }

    Event<int> OnKillsIncrement;
    Event<int> OnDeathsIncrement;
    Event<int> OnObjectivesIncrement;
    Event<int> OnTargetsIncrement;

    int Elo = 0;  ///< a human pilot's experience
    ScoreValue Kills;
    ScoreValue Deaths;
    ScoreValue Objectives;  ///< ships sunk
    ScoreValue Targets;     ///< ship parts destroyed
    bool FirstKill = false;
    int Assists = 0;

private:
    int _currentStreak = 0;
    int _maxStreak = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayScoreTable

/*
 * Carries the configured points for kills, assists, streaks and objectives in a match, with
 * separate values for attackers and defenders, plus one soft currency reward.
 */
#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline Data {

// The values are plain whole numbers that start at zero; ScoreData adds no accessors of its own
// for them.
struct Scores {
    int32_t AttackerScorePerKill = 0;
    int32_t AttackerScorePerFirstKill = 0;
    int32_t AttackerScorePerStreak = 0;
    int32_t AttackerScorePerAssist = 0;
    int32_t AttackerScorePerTarget = 0;
    int32_t AttackerScorePerObjective = 0;
    int32_t DefenderScorePerKill = 0;
    int32_t DefenderScorePerFirstKill = 0;
    int32_t DefenderScorePerStreak = 0;
    int32_t DefenderScorePerAssist = 0;
    int32_t DefenderScorePerTargetSecured = 0;
    int32_t DefenderScorePerObjectiveSecured = 0;
    int32_t MatchFinishedSoftCurrencyReward = 0;
    // A new score needs an entry here as well as its declaration to take part in the JSON.
    JSON_FIELDS(AttackerScorePerKill, AttackerScorePerFirstKill, AttackerScorePerStreak, AttackerScorePerAssist,
                AttackerScorePerTarget, AttackerScorePerObjective, DefenderScorePerKill, DefenderScorePerFirstKill,
                DefenderScorePerStreak, DefenderScorePerAssist, DefenderScorePerTargetSecured,
                DefenderScorePerObjectiveSecured, MatchFinishedSoftCurrencyReward)
};

/// What each deed in a match is worth.
class ScoreData : public RemoteConfigurableData<Scores> {};

}  // namespace Aerovant::Metagame::inline Data

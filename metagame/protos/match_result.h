#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"

namespace protos {

/// The JSON body of "metagame.matchHandler.endMatch", which the game sends at the end of an online match.
struct MatchResult {
    bool hasWon = false;
    std::string privateId;  ///< the account's id, which no other account of any backend has
    int32_t xpGain = 0;
    int32_t hardCurrencyGain = 0;
    int32_t softCurrencyGain = 0;
    /// Drawn by the game for each match, which sends the same result again when it cannot know whether it arrived,
    /// so that the server counts it once. Empty from a game that never does.
    std::string resultId;

    JSON_FIELDS(hasWon, privateId, xpGain, hardCurrencyGain, softCurrencyGain, resultId)
};

}  // namespace protos

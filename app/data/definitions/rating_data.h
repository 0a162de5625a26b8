#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline Data {

struct RatingConfig {
    int32_t firstDisplayBattleAmount = 0;
    int32_t maxDisplayAmount = 0;
    int32_t battleAmountIncrement = 0;
    JSON_FIELDS(firstDisplayBattleAmount, maxDisplayAmount, battleAmountIncrement)
};

/// When, and how often, the player is asked to rate the game.
class RatingData : public RemoteConfigurableData<RatingConfig> {
public:
    int32_t FirstDisplayBattleAmount() const { return RemoteConfig().firstDisplayBattleAmount; }
    int32_t MaxDisplayAmount() const { return RemoteConfig().maxDisplayAmount; }
    int32_t BattleAmountIncrement() const { return RemoteConfig().battleAmountIncrement; }
};

}  // namespace Aerovant::Metagame::inline Data

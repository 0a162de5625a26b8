#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline Data {

struct SkipDeliveryCost {
    int64_t TimeSec = 0;
    float CostSeconds = 0;  ///< hard currency for each second that remains above `TimeSec`
    JSON_FIELDS(TimeSec, CostSeconds)
};

/// The tiers that price skipping a delivery, by descending `TimeSec`.
class SkipDeliveryCostData : public RemoteConfigurableData<std::vector<SkipDeliveryCost>> {
public:
    const std::vector<SkipDeliveryCost>& SkipDeliveryCostsList() const { return RemoteConfig(); }
};

}  // namespace Aerovant::Metagame::inline Data

#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct DeathLogConfig {
    int MaxElementCount = 0;
    float Duration = 0;  ///< seconds that a row stays
    JSON_FIELDS(MaxElementCount, Duration)
};

/// The kill feed.
class DeathLogData : public RemoteConfigurableData<DeathLogConfig> {
public:
    int MaxElementCount() const { return RemoteConfig().MaxElementCount; }
    float Duration() const { return RemoteConfig().Duration; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

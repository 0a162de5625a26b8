#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct NetworkingConfig {
    float PingInterval = 0;  ///< seconds between two measurements of the room's clock
    float Delay = 0;         ///< seconds by which other players are shown late, so that their messages are here in time
    JSON_FIELDS(PingInterval, Delay)
};

class NetworkingData : public RemoteConfigurableData<NetworkingConfig> {
public:
    float PingInterval() const { return RemoteConfig().PingInterval; }
    float Delay() const { return RemoteConfig().Delay; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

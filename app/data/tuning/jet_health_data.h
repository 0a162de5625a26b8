#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct JetHealthConfig {
    float Health = 0;
    int Lives = 0;
    float TimeToRespawn = 0;
    JSON_FIELDS(Health, Lives, TimeToRespawn)
};

/// How much a jet or a ship part can take, and how often.
class JetHealthData : public RemoteConfigurableData<JetHealthConfig> {
public:
    float Health() const { return RemoteConfig().Health; }
    int Lives() const { return RemoteConfig().Lives; }
    float TimeToRespawn() const { return RemoteConfig().TimeToRespawn; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

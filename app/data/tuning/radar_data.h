#pragma once

#include "app/data/remote_config/base_types.h"
#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct RadarConfig {
    FloatRange Scale;     ///< display units per world unit
    float Delay = 0;      ///< the zoom's time constant, in seconds
    int PinsDesired = 1;  ///< how many of the nearest objects the zoom keeps in view
    JSON_FIELDS(Scale, Delay, PinsDesired)
};

/// The zoom of the HUD's minimap.
class RadarData : public RemoteConfigurableData<RadarConfig> {
public:
    FloatRange Scale() const { return RemoteConfig().Scale; }
    float Delay() const { return RemoteConfig().Delay; }
    int PinsDesired() const { return RemoteConfig().PinsDesired; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

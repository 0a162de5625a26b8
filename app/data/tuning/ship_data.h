#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct ShipsConfig {
    int PartCount = 0;
    float StartingEta = 0;  ///< the length of the voyage, and so of the longest match
    bool ShowShipsInScreen = false;
    bool ShowShipsWithDifferentIcons = false;
    JSON_FIELDS(PartCount, StartingEta, ShowShipsInScreen, ShowShipsWithDifferentIcons)
};

/// The convoy.
class ShipData : public RemoteConfigurableData<ShipsConfig> {
public:
    int PartCount() const { return RemoteConfig().PartCount; }
    float StartingEta() const { return RemoteConfig().StartingEta; }
    bool ShowShipsInScreen() const { return RemoteConfig().ShowShipsInScreen; }
    bool ShowShipsWithDifferentIcons() const { return RemoteConfig().ShowShipsWithDifferentIcons; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

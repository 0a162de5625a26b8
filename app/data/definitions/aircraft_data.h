#pragma once

#include "app/data/definitions/aircraft.h"
#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline Data {

/// Every kind of aircraft, by id.
class AircraftData : public RemoteConfigurableData<OrderedMap<std::string, Aircraft>> {
public:
    const OrderedMap<std::string, Aircraft>& Aircrafts() const { return RemoteConfig(); }
    /// Null for an unknown id.
    const Aircraft* GetAircraftById(const std::string& id) const;
    /// Null when the aircraft, the part or the level is not defined.
    const AircraftPartUpgrade* FindUpgrade(const AircraftUpgradeInfo& info) const;
    /// For each attribute, the best that any aircraft reaches when fully upgraded.
    AircraftAttributes GetAttributesMaxValues() const;
};

}  // namespace Aerovant::Metagame::inline Data

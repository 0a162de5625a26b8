#pragma once

#include "app/data/remote_config/remote_config_collection.h"
#include "metagame/caches/metagame_aircrafts_cache.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Fits delivered upgrades to the selected aircraft.
class MetagameDeliveryRequestor final : public MetagameRequestor {
public:
    MetagameDeliveryRequestor(IMetagameClient& client, MetagameAircraftsCache& aircraftCache,
                              const RemoteConfigCollection& configCollection)
        : MetagameRequestor(client), _aircraftCache(aircraftCache), _configCollection(configCollection) {}

    /// The caller removes the delivery from its cache.
    void ClaimAircraftUpgrade(const std::string& upgradeId, Action success = {}, FailureCallback failure = {});
    /// For development.
    void ApplyAllUpgrades(Action success = {}, FailureCallback failure = {});

private:
    MetagameAircraftsCache& _aircraftCache;
    const RemoteConfigCollection& _configCollection;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

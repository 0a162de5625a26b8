/*
 * Declares the requestor that trades the player's currency for a refill, joining the player's
 * balance, the energy and the configured price in one call.
 */
#pragma once

#include "app/data/remote_config/remote_config_collection.h"
#include "metagame/caches/metagame_energy_cache.h"
#include "metagame/caches/metagame_player_cache.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Buys fuel.
class MetagameEnergyRequestor final : public MetagameRequestor {
public:
    // Only references to the caches and the configuration are stored, so they must outlive this
    // object.
    MetagameEnergyRequestor(IMetagameClient& client, MetagamePlayerCache& playerCache, MetagameEnergyCache& energyCache,
                            const RemoteConfigCollection& configCollection)
        : MetagameRequestor(client),
          _playerCache(playerCache),
          _energyCache(energyCache),
          _configCollection(configCollection) {}

    /// Fails at once with `NotEnoughCurrency` when the player cannot afford it.
    void BuyRefill(Action success = {}, FailureCallback failure = {});

private:
    // Checked for the price and then charged, before the request goes out.
    MetagamePlayerCache& _playerCache;
    // Refilled right after the charge, without waiting for the reply.
    MetagameEnergyCache& _energyCache;
    // Read anew at each purchase, so no price is remembered between calls.
    const RemoteConfigCollection& _configCollection;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

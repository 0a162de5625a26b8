#pragma once

#include <set>

#include "app/data/remote_config/remote_config_collection.h"
#include "metagame/caches/metagame_aircrafts_cache.h"
#include "metagame/caches/metagame_player_cache.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Spends the player's currencies. The caller checks first that there is enough.
class MetagamePurchaseRequestor final : public MetagameRequestor {
public:
    MetagamePurchaseRequestor(IMetagameClient& client, MetagamePlayerCache& playerCache,
                              MetagameAircraftsCache& aircraftCache, const RemoteConfigCollection& configCollection)
        : MetagameRequestor(client),
          _playerCache(playerCache),
          _aircraftCache(aircraftCache),
          _configCollection(configCollection) {}

    /// Leaves the caches as they are.
    void DirectPurchase(const std::string& productId, Action success = {}, FailureCallback failure = {});
    /// Paid at once, but owned only with the reply. Until then, asking again does nothing.
    void PurchaseAircraft(const std::string& aircraftId, Action success = {}, FailureCallback failure = {});
    bool IsPurchasingAircraft(const std::string& aircraftId) const { return _aircraftOnOrder.contains(aircraftId); }
    /// For development: a store product without the store.
    void FakeIap(const std::string& productId, Action success = {}, FailureCallback failure = {});
    /// Undone and refunded when it fails.
    void PurchaseNameChange(const std::string& name, int64_t cost, Action success = {}, FailureCallback failure = {});
    /// The caller adds the delivery to its cache.
    void PurchaseAircraftUpgrade(const std::string& upgradeId, Action success = {}, FailureCallback failure = {});
    /// The caller removes the delivery from its cache.
    void PurchaseAircraftUpgradeSkipDeliveryTime(const std::string& upgradeId, int64_t cost, Action success = {},
                                                 FailureCallback failure = {});

private:
    MetagamePlayerCache& _playerCache;
    MetagameAircraftsCache& _aircraftCache;
    const RemoteConfigCollection& _configCollection;
    std::set<std::string> _aircraftOnOrder;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

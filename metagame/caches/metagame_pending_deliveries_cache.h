#pragma once

#include "app/data/tick_system.h"
#include "engine/core/ordered_map.h"
#include "metagame/caches/messages_fwd.h"
#include "metagame/caches/metagame_cache.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// An upgrade that has been bought and not yet claimed.
struct MetagamePendingDelivery {
    std::string ItemId;  ///< the upgrade id
    int64_t DeliveryTimeInSeconds = 0;
    DateTime CreatedAt;
    DateTime ReadyAt;
    bool IsClaimable = false;
    std::string AircraftPart;
    std::string AircraftId;

    /// Works out the other fields. The part and the aircraft stay empty if the id does not parse.
    static MetagamePendingDelivery Starting(std::string itemId, int64_t deliveryTimeInSeconds, DateTime createdAt);
    static MetagamePendingDelivery From(const protos::PendingDelivery& delivery);
};

/// The upgrades on their way, which it marks as claimable when they are due. A pointer to one lasts until a delivery
/// is added or removed.
class MetagamePendingDeliveriesCache final : public MetagameCache<MetagamePendingDeliveriesCache>,
                                             public Core::ITickRunner {
public:
    using Deliveries = OrderedMap<std::string, MetagamePendingDelivery>;

    explicit MetagamePendingDeliveriesCache(Core::TickSystem& tickSystem) { tickSystem.AddRunner(*this); }

    /// By item id.
    const Deliveries& PendingDeliveries() const { return _pendingDeliveries; }
    void SetPendingDeliveries(Deliveries deliveries) { _pendingDeliveries = std::move(deliveries); }
    bool HasPendingDelivery() const { return !_pendingDeliveries.empty(); }
    /// Null when that aircraft has none.
    const MetagamePendingDelivery* GetAircraftPendingDelivery(const std::string& aircraftId) const;

    void UpdateCache(const google::protobuf::RepeatedPtrField<protos::PendingDelivery>& deliveries);
    /// Does nothing when the item is already on its way.
    void AddPendingDelivery(MetagamePendingDelivery delivery);
    void RemovePendingDelivery(std::string itemId);

    void ExecuteOnTick() override;

private:
    Deliveries _pendingDeliveries;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

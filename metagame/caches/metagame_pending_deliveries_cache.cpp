/*
 * Keeps the bought upgrades by item id and marks each as claimable on a tick once its ready time
 * has come. Deliveries from the server and those started locally get their ready time, part and
 * aircraft from the same derivation. Adding and removing notify the observers only if an entry was
 * really added or removed, while a server update replaces the whole list and notifies regardless.
 */
#include "metagame/caches/metagame_pending_deliveries_cache.h"

#include "app/data/definitions/aircraft_upgrade_info.h"
#include "metagame/caches/server_time.h"
#include "metagame/protos/player/pending_delivery.pb.h"
#include "services/clock/app_date_time.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

MetagamePendingDelivery MetagamePendingDelivery::Starting(std::string itemId, int64_t deliveryTimeInSeconds,
                                                          DateTime createdAt) {
    // Parsed before the initializer below moves the id away.
    const auto info = AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(itemId).value_or(AircraftUpgradeInfo());
    return {.ItemId = std::move(itemId),
            .DeliveryTimeInSeconds = deliveryTimeInSeconds,
            .CreatedAt = createdAt,
            .ReadyAt = createdAt + ServerDuration(deliveryTimeInSeconds),
            .AircraftPart = info.AircraftPart,
            .AircraftId = info.AircraftId};
}

MetagamePendingDelivery MetagamePendingDelivery::From(const protos::PendingDelivery& delivery) {
    auto result = Starting(delivery.itemid(), delivery.delivertime(), ServerInstant(delivery.createdatunix()));
    // Taken from the server, not from the clock. If a due delivery arrives unmarked, the next tick
    // marks it.
    result.IsClaimable = delivery.claimable();
    return result;
}

const MetagamePendingDelivery* MetagamePendingDeliveriesCache::GetAircraftPendingDelivery(
    const std::string& aircraftId) const {
    for (const auto& [itemId, delivery] : _pendingDeliveries) {
        if (delivery.AircraftId == aircraftId) return &delivery;
    }
    return nullptr;
}

void MetagamePendingDeliveriesCache::UpdateCache(
    const google::protobuf::RepeatedPtrField<protos::PendingDelivery>& deliveries) {
    _pendingDeliveries.clear();
    for (const protos::PendingDelivery& delivery : deliveries) {
        // If an item id occurs twice in the message, the first delivery is kept.
        _pendingDeliveries.try_emplace(delivery.itemid(), MetagamePendingDelivery::From(delivery));
    }
    NotifyObservers();
}

void MetagamePendingDeliveriesCache::AddPendingDelivery(MetagamePendingDelivery delivery) {
    // Copied first, because the move below takes the delivery's own id with it.
    const std::string itemId = delivery.ItemId;
    if (_pendingDeliveries.try_emplace(itemId, std::move(delivery)).second) NotifyObservers();
}

void MetagamePendingDeliveriesCache::RemovePendingDelivery(std::string itemId) {
    if (_pendingDeliveries.erase(itemId) > 0) NotifyObservers();
}

void MetagamePendingDeliveriesCache::ExecuteOnTick() {
    const auto isDue = [](const auto& entry) {
        return !entry.second.IsClaimable && entry.second.ReadyAt <= Orlo::AppDateTime::UtcNow();
    };
    // Each search starts afresh, because the observers may add and remove deliveries.
    while (true) {
        auto due = std::find_if(_pendingDeliveries.begin(), _pendingDeliveries.end(), isDue);
        if (due == _pendingDeliveries.end()) return;
        // Set before the observers run, so that the next search passes over this entry and the
        // loop comes to an end. The iterator is not used after the notification, which may have
        // removed its entry.
        due.value().IsClaimable = true;
        NotifyObservers();
    }
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

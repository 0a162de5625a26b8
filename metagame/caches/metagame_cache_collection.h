#pragma once

#include "metagame/caches/metagame_aircrafts_cache.h"
#include "metagame/caches/metagame_energy_cache.h"
#include "metagame/caches/metagame_pending_deliveries_cache.h"
#include "metagame/caches/metagame_player_cache.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// The client's copy of the player's state. Every login replaces it with the server's; between logins the requestors
/// change it ahead of the server.
class MetagameCacheCollection : public Tracked {
public:
    /// `config` must outlive the caches.
    MetagameCacheCollection(const RemoteConfigCollection& config, Core::TickSystem& tickSystem)
        : _player(config), _energy(config, tickSystem), _pendingDeliveries(tickSystem) {}

    MetagamePlayerCache& Player() { return _player; }
    MetagameEnergyCache& Energy() { return _energy; }
    MetagameAircraftsCache& Aircrafts() { return _aircrafts; }
    MetagamePendingDeliveriesCache& PendingDeliveries() { return _pendingDeliveries; }
    const MetagamePlayerCache& Player() const { return _player; }
    const MetagameEnergyCache& Energy() const { return _energy; }
    const MetagameAircraftsCache& Aircrafts() const { return _aircrafts; }
    const MetagamePendingDeliveriesCache& PendingDeliveries() const { return _pendingDeliveries; }

    void HookPlayerCreated(int64_t time, const protos::CreateAccountResponse& state);
    void HookPlayerData(int64_t time, const protos::AuthenticateResponse& state);
    /// All but the observers of the deliveries.
    void NotifyAll();

private:
    MetagamePlayerCache _player;
    MetagameEnergyCache _energy;
    MetagameAircraftsCache _aircrafts;
    MetagamePendingDeliveriesCache _pendingDeliveries;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

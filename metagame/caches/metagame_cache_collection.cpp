/*
 * Passes a server reply on to the caches, each of which replaces its own state and then notifies
 * its own observers. The caches are filled in turn, so an observer of the player can run while the
 * energy and the aircraft still hold their earlier values.
 */
#include "metagame/caches/metagame_cache_collection.h"

#include "metagame/protos/player/authenticate.pb.h"
#include "metagame/protos/player/create_account.pb.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

// This reply leaves the pending deliveries as they were.
void MetagameCacheCollection::HookPlayerCreated(int64_t, const protos::CreateAccountResponse& state) {
    _player.UpdateCache(state);
    _energy.UpdateCache(state.playerenergy());
    _aircrafts.UpdateCache(state.aircrafts());
}

void MetagameCacheCollection::HookPlayerData(int64_t, const protos::AuthenticateResponse& state) {
    _player.UpdateCache(state);
    _energy.UpdateCache(state.playerenergy());
    _aircrafts.UpdateCache(state.aircrafts());
    _pendingDeliveries.UpdateCache(state.pendingdeliveries());
}

void MetagameCacheCollection::NotifyAll() {
    _player.NotifyObservers();
    _energy.NotifyObservers();
    _aircrafts.NotifyObservers();
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

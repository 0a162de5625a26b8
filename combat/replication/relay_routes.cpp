/*
 * Registers handlers under an entity's id plus a suffix, holds queued events until their time, and
 * sends under the same kind of name. Open must come first, because registering and sending use the
 * manager and the id that it stores.
 */
#include "combat/replication/relay_routes.h"

namespace Aerovant::Gameplay {

void RelayRoutes::Open(NetworkingManager& networkingManager, std::string id) {
    _networkingManager = networkingManager;
    _id = std::move(id);
}

void RelayRoutes::Close() {
    // The exchange empties the member list before the loop, so a second Close finds nothing to
    // unregister.
    for (const std::string& route : std::exchange(_registered, {})) {
        if (_networkingManager) _networkingManager->UnregisterRoute(route);
    }
}

void RelayRoutes::Queue(const char* suffix, Action effect) {
    _networkingManager->RegisterRoute(_registered.emplace_back(_id + suffix),
                                      [this, effect](float time) { _events.Add(time, effect); });
}

void RelayRoutes::PlayDueEvents() {
    for (const auto& event : _events.GetPointsBefore(Networking::Rpc::Now())) Log::Guarded(event.Data);
}

void RelayRoutes::SendEvent(const char* suffix, const ISerializable& payload) const {
    _networkingManager->RelayEvent(_id + suffix, payload);
}

void RelayRoutes::SendSnapshot(const char* suffix, const ISerializable& payload) const {
    _networkingManager->RelaySnapshot(_id + suffix, payload);
}

}  // namespace Aerovant::Gameplay

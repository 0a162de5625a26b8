#pragma once

#include <string>
#include <vector>

#include "combat/replication/payload_checks.h"
#include "matchnet/client/networking_manager.h"
#include "matchnet/client/timeline.h"

namespace Aerovant::Gameplay {

using Networking::NetworkingManager;

/// What follows an entity's id in its routes.
namespace Route {
inline constexpr const char* Sync = "/sync";
inline constexpr const char* TakeDamage = "/takeDamage";
inline constexpr const char* CountLock = "/countLock";
inline constexpr const char* CreateMissile = "/createMissile";
inline constexpr const char* CreateFlare = "/createFlare";
inline constexpr const char* StartShooting = "/startShooting";
inline constexpr const char* StopShooting = "/stopShooting";
inline constexpr const char* Disable = "/disable";
inline constexpr const char* Respawn = "/respawn";
inline constexpr const char* Destroy = "/destroy";
inline constexpr const char* Miss = "/miss";
}  // namespace Route

/// One entity's end of the relay: the routes under its id, and its events that wait for their time.
///
/// Its owner closes it before it goes. A payload that is not `IsWellFormed` is logged and never reaches a handler.
class RelayRoutes {
public:
    void Open(NetworkingManager& networkingManager, std::string id);
    void Close();

    /// Handles each message as it arrives, with the time at which it is to be played.
    template <class Payload>
    void Receive(const char* suffix, std::function<void(float, const Payload&)> handler) {
        const std::string& route = _registered.emplace_back(_id + suffix);
        _networkingManager->RegisterRoute<Payload>(route, [route, handler](float time, const Payload& payload) {
            if (!IsWellFormed(payload)) return Log::Warning("Dropped a malformed message on {}", route);
            handler(time, payload);
        });
    }

    /// Handles each message in the first `PlayDueEvents` from its time on.
    template <class Payload>
    void Queue(const char* suffix, std::function<void(const Payload&)> effect) {
        Receive<Payload>(suffix, [this, effect](float time, const Payload& payload) {
            _events.Add(time, std::bind_front(effect, payload));
        });
    }
    void Queue(const char* suffix, Action effect);
    void PlayDueEvents();

    void SendEvent(const char* suffix, const ISerializable& payload = Networking::NoPayload()) const;
    void SendSnapshot(const char* suffix, const ISerializable& payload) const;

private:
    Ref<NetworkingManager> _networkingManager;
    std::string _id;
    std::vector<std::string> _registered;
    Networking::Timeline<Action> _events;
};

}  // namespace Aerovant::Gameplay

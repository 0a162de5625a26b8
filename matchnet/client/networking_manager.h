#pragma once

#include "app/data/tuning/networking_data.h"
#include "matchnet/client/client.h"
#include "matchnet/models/room_args.h"

namespace Aerovant::Networking {

/// The room's word that the match begins. Every player of the match gets the very same.
struct MatchStart {
    std::vector<int32_t> playerIndexes;
    float roomTime = 0;  ///< on the room's clock, when it started the match
};

/// What a match talks to: it joins the room, keeps the clocks in step, and relays messages by route.
class NetworkingManager : public Component {
public:
    const NetworkingData* networkingData = nullptr;  // a tuning asset: outlives every scene
    Ref<Client> client;

    /// An established connection to the room was lost.
    Event<> OnDisconnected;
    /// Another player has left; the argument is their index.
    Event<int32_t> OnPlayerDisconnected;

    void Enabled() override;
    void Update() override;
    void Disabled() override;

    /// The task fails with `TimeoutError`. Throws at once when already connected.
    Task<TransportPeer> Connect(const std::string& address, int32_t port) { return client->Connect(address, port); }
    void Disconnect();
    /// Completes, with the indexes of all the players, when the room starts the match. It has no time-out.
    Task<MatchStart> Ready(int32_t playerIndex);

    /// Replaces the route's handler. It is handed the time, on the `Rpc::Now` clock, at which to play the message:
    /// when it was sent, plus the tuned delay. Guard it with `Bind` unless its owner always unregisters.
    void RegisterRoute(std::string route, std::function<void(float time)> handler);

    template <class T>
    void RegisterRoute(std::string route, std::function<void(float time, const T& payload)> handler) {
        _router.RegisterRoute<T>(std::move(route), [this, handler = std::move(handler)](
                                                       const TransportPeer&, Request request, const T& payload) {
            handler(PlayTime(request), payload);
        });
    }

    void UnregisterRoute(const std::string& route) { _router.UnregisterRoute(route); }

    /// Reaches every other player exactly once.
    void RelayEvent(std::string route, const Scheme::ISerializable& payload = NoPayload());
    /// May be lost.
    void RelaySnapshot(std::string route, const Scheme::ISerializable& payload);

    /// The last round trip, in seconds.
    float Ping() const { return _ping; }

private:
    void Relay(std::string route, const Scheme::ISerializable& payload, DeliveryKind method);
    void Call(std::string route, const Scheme::ISerializable& payload, DeliveryKind method);
    void HandlePong(const PongArgs& pong);
    float PlayTime(Request request) const;

    Router _router;
    Event<const MatchStart&> OnStart;
    float _clockDiff = 0;  ///< the room's clock minus ours
    float _pingTimer = 0;
    float _ping = 0;
};

}  // namespace Aerovant::Networking

/*
 * Pings the room to learn the round trip and the clock offset, and wraps payloads in envelopes
 * stamped on the room's clock. Incoming data goes from the client's OnReceive through _router to
 * the handler of its route. Outgoing messages pass through Call, which adds the _clockDiff that
 * HandlePong sets; PlayTime takes it off again on arrival.
 */
#include "matchnet/client/networking_manager.h"

namespace Aerovant::Networking {

void NetworkingManager::Enabled() {
    RegisterRoute<PongArgs>(RoomRoutes::Pong, [this](float, const PongArgs& pong) { HandlePong(pong); });
    // The envelope's own time stamp, which is the same for every player, and not the time at which to play it.
    _router.RegisterRoute<StartArgs>(RoomRoutes::Start,
                                     [this](const TransportPeer&, Request request, const StartArgs& start) {
                                         // The subscribers are taken out before they are called,
                                         // so a waiting Ready completes once and a repeated start
                                         // finds none of them.
                                         std::exchange(OnStart, {})(MatchStart{start.PlayerIndexes, request.Timestamp});
                                     });
    RegisterRoute<NotifyDisconnectArgs>(RoomRoutes::NotifyDisconnect, [this](float, const NotifyDisconnectArgs& args) {
        OnPlayerDisconnected(args.PlayerIndex);
    });
    client->OnReceive.Add(WhileEnabled(), std::bind_front(&Router::Route, &_router));
    client->OnPeerDisconnected.Add(WhileEnabled(), [this](const TransportPeer&) { OnDisconnected(); });
}

void NetworkingManager::Update() {
    _pingTimer += Time::UnscaledDelta();
    if (_pingTimer < networkingData->PingInterval()) return;
    // Keeps the remainder so that pings do not drift: with an interval of 2 and a timer at 2.5,
    // 0.5 counts towards the next.
    _pingTimer -= networkingData->PingInterval();
    // The payload holds our unshifted clock, because HandlePong subtracts it from Rpc::Now().
    Call(RoomRoutes::Ping, PingArgs(Rpc::Now()), DeliveryKind::Unreliable);
}

void NetworkingManager::Disabled() {
    for (const char* route : {RoomRoutes::Pong, RoomRoutes::Start, RoomRoutes::NotifyDisconnect}) {
        UnregisterRoute(route);
    }
}

void NetworkingManager::Disconnect() {
    if (client) client->Disconnect();
}

Task<MatchStart> NetworkingManager::Ready(int32_t playerIndex) {
    const Promise<MatchStart> started;
    // Subscribed before the call goes out, so the start cannot arrive unheard.
    OnStart.Add(this, [started](const MatchStart& start) { started.Resolve(start); });
    Call(RoomRoutes::Ready, ReadyArgs(playerIndex), DeliveryKind::ReliableUnordered);
    return started.GetTask();
}

void NetworkingManager::RegisterRoute(std::string route, std::function<void(float)> handler) {
    _router.RegisterRoute(std::move(route), [this, handler = std::move(handler)](
                                                const TransportPeer&, Request request) { handler(PlayTime(request)); });
}

void NetworkingManager::RelayEvent(std::string route, const Scheme::ISerializable& payload) {
    Relay(std::move(route), payload, DeliveryKind::ReliableUnordered);
}

void NetworkingManager::RelaySnapshot(std::string route, const Scheme::ISerializable& payload) {
    Relay(std::move(route), payload, DeliveryKind::Unreliable);
}

void NetworkingManager::Relay(std::string route, const Scheme::ISerializable& payload, DeliveryKind method) {
    Call(RoomRoutes::Relay, RelayArgs(std::move(route), Rpc::Serialize(payload)), method);
}

void NetworkingManager::Call(std::string route, const Scheme::ISerializable& payload, DeliveryKind method) {
    if (!client) return;  // the scene is being torn down
    client->Send(Rpc::Serialize(Rpc(std::move(route), Rpc::Now() + _clockDiff, Rpc::Serialize(payload))), method);
}

void NetworkingManager::HandlePong(const PongArgs& pong) {
    _ping = Rpc::Now() - pong.PingTimestamp;
    // Takes the ways there and back as equally long. A ping sent at 10.0, stamped 50.1 by the room
    // and back at 10.2 gives a round trip of 0.2 and an offset of 50.1 - 10.1 = 40.
    _clockDiff = pong.Timestamp - (pong.PingTimestamp + _ping * 0.5f);
}

float NetworkingManager::PlayTime(Request request) const {
    // With an offset of 40 and a delay of 0.1, a stamp of 52 is played at 12.1.
    return request.Timestamp - _clockDiff + networkingData->Delay();
}

}  // namespace Aerovant::Networking

/*
 * Runs a transport manager from the component's hooks and turns its connection events into tasks.
 * Created builds and starts the manager, and Update polls it. Connect stores a promise in
 * _pendingConnects, which HandleConnected resolves with the peer and FailPendingConnects rejects,
 * be it after a failed attempt or our own Disconnect.
 */
#include "matchnet/client/client.h"

namespace Aerovant::Networking {

using Platform::DisconnectReason;

void Client::Created() {
    _manager.emplace(_listener, Platform::TransportSettings{
                                    .disconnectTimeout = disconnectTimeout,
                                    .pingInterval = pingInterval,
                                    .updateTime = updateTime,
                                    .maxConnectAttempts = maxConnectAttempts,
                                    .reconnectDelay = reconnectDelay,
                                    .simulation = {.lossPercent = simulatePacketLoss ? simulationPacketLossChance : 0,
                                                   .minLatency = simulateLatency ? simulationMinLatency : 0,
                                                   .maxLatency = simulateLatency ? simulationMaxLatency : 0},
                                });
    _manager->Start();
    // Bound to the component itself, not to WhileEnabled() like the handlers in Enabled.
    _listener.OnPeerConnected.Add(this, &Client::HandleConnected);
}

void Client::Enabled() {
    _listener.OnReceive.Add(WhileEnabled(), std::cref(OnReceive));
    // A failed attempt settles the waiting tasks and a lost connection raises the event; other
    // reasons do neither.
    _listener.OnPeerDisconnected.Add(WhileEnabled(), [this](const TransportPeer& peer, DisconnectReason reason) {
        if (reason == DisconnectReason::ConnectFailed) FailPendingConnects();
        if (reason == DisconnectReason::Lost) OnPeerDisconnected(peer);
    });
}

void Client::Update() {
    _manager->PollEvents();
}

void Client::Destroyed() {
    _manager->Stop();
}

Task<TransportPeer> Client::Connect(const std::string& address, int32_t port) {
    // Transport() throws std::bad_optional_access before Created has run, whereas Send and
    // Disconnect skip an empty _manager.
    if (Transport().ConnectedPeersCount() > 0) throw std::logic_error("Client is already connected");
    _manager->Connect(address, port, "");
    return _pendingConnects.emplace_back().GetTask();
}

void Client::Send(ByteView data, DeliveryKind options) {
    if (_manager) _manager->SendToAll(data, options);
}

void Client::Disconnect() {
    if (_manager) _manager->DisconnectAll();
    FailPendingConnects();
}

void Client::HandleConnected(const TransportPeer& peer) {
    // The list is emptied before the loop, so a Connect made by a resumed waiter goes into the new
    // list and cannot invalidate this iteration.
    for (const auto& promise : std::exchange(_pendingConnects, {})) promise.Resolve(peer);
}

void Client::FailPendingConnects() {
    for (const auto& promise : std::exchange(_pendingConnects, {})) {
        promise.Reject(std::make_exception_ptr(TimeoutError()));
    }
}

}  // namespace Aerovant::Networking

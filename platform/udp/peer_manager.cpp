/*
 * Turns the pump's queued link events into listener calls on the polling thread, and the
 * application's calls into requests to the pump. `_links` holds the peers that are connecting or
 * connected; `Adopt` and `Forget` keep it in step with each link's `manager`. Our own disconnects
 * never reach a handler directly: they wait in `_unreportedDisconnects` until `PollEvents`.
 */
#include "platform/udp/peer_manager.h"

#include <openssl/crypto.h>

#include "platform/udp/peer_link.h"
#include "platform/udp/socket_pump.h"

namespace Platform {

void ConnectionRequest::AcceptIfKey(std::string_view key) {
    // The lengths must match first, as the comparison reads that many bytes from both. Its
    // duration does not depend on where the keys differ. The result replaces an earlier `Accept`
    // or `Reject`.
    _isAccepted = key.size() == _key.size() && CRYPTO_memcmp(key.data(), _key.data(), key.size()) == 0;
}

PeerManager::PeerManager(TransportListener& listener, TransportSettings settings)
    : _listener(listener), _settings(std::move(settings)) {}

PeerManager::~PeerManager() {
    Stop();
}

void PeerManager::Start(int port) {
    // While running, a second call changes nothing, even with another port.
    if (!_socket) _socket = std::make_unique<SocketPump>(port, _settings);
}

void PeerManager::Stop() {
    // Has to come before the pump goes, whose destructor still sends these goodbyes. Clearing the
    // queue then keeps them from being reported after a restart.
    DisconnectAll();
    _unreportedDisconnects.clear();
    _socket = nullptr;
}

int PeerManager::LocalPort() const {
    return _socket ? _socket->Port() : 0;
}

TransportPeer PeerManager::Connect(const std::string& address, int port, const std::string& key) {
    if (!_socket) throw std::logic_error("The transport is not running");
    for (const Link& link : _links) {
        if (link->address == address && link->port == port) return TransportPeer(link);
    }
    const Link link = _socket->Connect(address, port, key);
    Adopt(link);
    return TransportPeer(link);
}

void PeerManager::SendToAll(std::span<const uint8_t> message, DeliveryKind kind) {
    for (const Link& link : _links) TransportPeer(link).Send(message, kind);
}

void PeerManager::DisconnectAll() {
    // Walks a copy, because `Disconnect` removes the link from `_links`.
    for (const Link& link : std::vector(_links)) Disconnect(link);
}

int PeerManager::ConnectedPeersCount() const {
    return static_cast<int>(std::ranges::count(_links, ConnectionState::Connected, &PeerLink::state));
}

void PeerManager::PollEvents() {
    const auto reportDisconnects = [this] {
        while (!_unreportedDisconnects.empty()) {
            const TransportPeer peer(std::move(_unreportedDisconnects.front()));
            // Taken off before the handler runs, so one that throws does not get the same report
            // again. Disconnects that a handler adds are picked up by the loop.
            _unreportedDisconnects.pop_front();
            _listener.OnPeerDisconnected(peer, DisconnectReason::Requested);
        }
    };
    reportDisconnects();
    // Only what is there now, so that a flood cannot hold the caller. A handler may stop the manager.
    for (size_t left = _socket ? _socket->QueuedEventCount() : 0; left > 0 && _socket; --left) {
        const std::optional<LinkEvent> event = _socket->TakeEvent();
        if (!event) break;
        Deliver(*event);
        // A peer that the handler disconnected is reported before the next event is delivered.
        reportDisconnects();
    }
}

void PeerManager::Wait(std::chrono::milliseconds timeout) {
    if (_settings.hasOwnThread) throw std::logic_error("The transport does its own waiting");
    // Does not sleep while events are waiting to be polled. A negative timeout becomes 0, because
    // the pump takes it for no limit.
    _socket->Pump(_socket->QueuedEventCount() > 0 ? 0 : std::max(static_cast<int>(timeout.count()), 0));
}

void PeerManager::Wake() const {
    _socket->Wake();
}

void PeerManager::SetSimulation(NetworkSimulation simulation) {
    _settings.simulation = simulation;
    if (_socket) _socket->SetSimulation(simulation);
}

TransportStatistics PeerManager::Statistics() const {
    TransportStatistics statistics = _socket ? _socket->Traffic() : TransportStatistics();
    for (const Link& link : _links) statistics.packetLossPercent += link->lossPercent;
    // A plain average over the links: losses of 0, 4 and 5 percent give 3.
    if (!_links.empty()) statistics.packetLossPercent /= static_cast<int>(_links.size());
    return statistics;
}

void PeerManager::Send(const Link& link, std::span<const uint8_t> message, DeliveryKind kind) {
    ++link->traffic.packetsSent;
    link->traffic.bytesSent += message.size();
    _socket->Send(link, message, kind);
}

void PeerManager::Disconnect(const Link& link) {
    // The endpoint answers with an `Ended` event of its own, which `Deliver` skips because
    // `Forget` has cleared the manager.
    _socket->Close(link);
    _unreportedDisconnects.push_back(link);
    Forget(link);
}

void PeerManager::Adopt(const Link& link) {
    link->manager = this;
    _links.push_back(link);
}

void PeerManager::Forget(const Link& link) {
    link->manager = nullptr;
    link->state = ConnectionState::Disconnected;
    // `link` must not refer to an element of `_links`, which would change while the vector closes
    // the gap.
    std::erase(_links, link);
}

void PeerManager::Deliver(const LinkEvent& event) {
    const Link& link = event.link;
    if (event.type == LinkEvent::Type::Requested) return HandleRequest(event);
    if (!link->manager) return;  // refused, or disconnected by us in the meantime

    if (event.type == LinkEvent::Type::Accepted) {
        HandleConnected(link);
    } else if (event.type == LinkEvent::Type::Received) {
        ++link->traffic.packetsReceived;
        link->traffic.bytesReceived += event.data.size();
        _listener.OnReceive(TransportPeer(link), event.data, event.kind);
    } else {
        // Read before `Forget` overwrites the state; it tells a lost connection from one that
        // never came about.
        const bool wasConnected = link->state == ConnectionState::Connected;
        Forget(link);
        _listener.OnPeerDisconnected(TransportPeer(link),
                                     wasConnected ? DisconnectReason::Lost : DisconnectReason::ConnectFailed);
    }
}

void PeerManager::HandleRequest(const LinkEvent& event) {
    ConnectionRequest request({event.data.begin(), event.data.end()});
    _listener.OnConnectionRequest(request);
    // The handler may have stopped the manager, and the pump is gone then.
    if (!_socket) return;
    if (!request.IsAccepted()) return _socket->Close(event.link);
    _socket->Accept(event.link);
    Adopt(event.link);
    // The accepting side gets no `Accepted` event, so it counts as connected right away.
    HandleConnected(event.link);
}

void PeerManager::HandleConnected(const Link& link) {
    link->state = ConnectionState::Connected;
    _listener.OnPeerConnected(TransportPeer(link));
}

}  // namespace Platform

#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "platform/udp/transport_peer.h"

namespace Platform {

class SocketPump;
struct LinkEvent;

enum class DisconnectReason {
    ConnectFailed,  ///< unanswered or refused
    Lost,           ///< timed out, or closed by the other side
    Requested,      ///< our own `Disconnect`
};

/// Someone asks to connect. Unless a handler accepts, the request is refused.
class ConnectionRequest {
public:
    explicit ConnectionRequest(std::string key) : _key(std::move(key)) {}

    void Accept() { _isAccepted = true; }
    void AcceptIfKey(std::string_view key);
    void Reject() { _isAccepted = false; }
    bool IsAccepted() const { return _isAccepted; }

private:
    std::string _key;
    bool _isAccepted = false;
};

/// The events of a `PeerManager`. All of them are raised inside its `PollEvents`.
struct TransportListener {
    Engine::Event<ConnectionRequest&> OnConnectionRequest;
    Engine::Event<const TransportPeer&> OnPeerConnected;
    Engine::Event<const TransportPeer&, DisconnectReason> OnPeerDisconnected;
    /// The bytes last for the call.
    Engine::Event<const TransportPeer&, std::span<const uint8_t>, DeliveryKind> OnReceive;
};

/// A reliable-UDP endpoint, client or server. It keeps its connections alive on a thread of its own, and belongs to
/// the one thread that polls it.
class PeerManager {
public:
    /// `listener` has to outlive the manager.
    PeerManager(TransportListener& listener, TransportSettings settings);
    PeerManager(const PeerManager&) = delete;
    ~PeerManager();

    /// Listens on every local IPv4 address; port 0 means any free one. Throws when the port cannot be had.
    void Start(int port = 0);
    /// Says goodbye to the peers, which takes a moment at most, and frees the port. It raises no events.
    void Stop();
    int LocalPort() const;

    /// Returns the existing peer while there is one for that address and port. Throws unless started.
    TransportPeer Connect(const std::string& address, int port, const std::string& key);
    void SendToAll(std::span<const uint8_t> message, DeliveryKind kind);
    void DisconnectAll();
    int ConnectedPeersCount() const;

    /// Raises the events that have come in. When a handler throws, the rest wait for the next poll.
    void PollEvents();

    /// For a manager without its own thread: sends, then sleeps until there may be something to poll, `Wake` is called
    /// or the time is up. Both need the manager started; any thread may wake it.
    void Wait(std::chrono::milliseconds timeout);
    void Wake() const;

    void SetSimulation(NetworkSimulation simulation);
    TransportStatistics Statistics() const;

private:
    friend class TransportPeer;
    using Link = std::shared_ptr<PeerLink>;

    void Send(const Link& link, std::span<const uint8_t> message, DeliveryKind kind);
    void Disconnect(const Link& link);
    void Adopt(const Link& link);
    void Forget(const Link& link);
    void Deliver(const LinkEvent& event);
    void HandleRequest(const LinkEvent& event);
    void HandleConnected(const Link& link);

    TransportListener& _listener;
    TransportSettings _settings;
    std::unique_ptr<SocketPump> _socket;
    std::vector<Link> _links;  ///< connecting or connected
    std::deque<Link> _unreportedDisconnects;
};

}  // namespace Platform

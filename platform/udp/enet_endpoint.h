#pragma once

#include <chrono>
#include <map>
#include <optional>

#include <enet/enet.h>

#include "platform/udp/network_simulator.h"
#include "platform/udp/peer_link.h"

namespace Platform {

/// An ENet host, and the handshake that carries the connection key. Apart from `Port` and `NewLink` it is for one
/// thread at a time.
class EnetEndpoint {
public:
    EnetEndpoint(int port, const TransportSettings& settings);
    EnetEndpoint(const EnetEndpoint&) = delete;
    ~EnetEndpoint();

    int Port() const { return _host->address.port; }
    int Socket() const { return _host->socket; }
    std::shared_ptr<PeerLink> NewLink();

    void Connect(const std::shared_ptr<PeerLink>& link, const std::string& key);
    void Accept(const PeerLink& link);
    void Send(const PeerLink& link, std::span<const uint8_t> message, DeliveryKind kind);
    void Close(const PeerLink& link);
    void SetSimulation(NetworkSimulation simulation) { _simulator.Set(simulation); }

    /// Sends, receives and resends without waiting, and returns what has happened since the last call.
    std::vector<LinkEvent> Service();
    /// How long `Service` can wait unless the socket has something; -1 means for ever.
    int MillisecondsUntilDue() const;
    bool IsSayingGoodbye() const;
    const TransportStatistics& Traffic() const { return _traffic; }

private:
    using Clock = std::chrono::steady_clock;

    enum class Phase { Dialling, AwaitingKey, AwaitingDecision, Open };

    struct Session {
        std::shared_ptr<PeerLink> link;
        ENetPeer* peer;
        Phase phase;
        Clock::time_point handshakeDeadline;
        std::string key;
    };

    std::span<ENetPeer> Slots() const { return {_host->peers, _host->peerCount}; }
    Session* Find(const PeerLink& link);
    void Begin(std::shared_ptr<PeerLink> link, ENetPeer& peer, Phase phase, int handshakeTime, std::string key = {});
    void End(Session& session);
    void Handle(const ENetEvent& event);
    void HandleConnect(ENetPeer& peer);
    void HandlePacket(Session& session, uint8_t channel, std::span<const uint8_t> data);
    void TendSessions();
    void CapResendInterval(ENetPeer& peer) const;

    const TransportSettings _settings;
    ENetHost* const _host;
    NetworkSimulator _simulator;
    std::atomic<int32_t> _nextPeerId = 0;  ///< ENet's own numbers are slots, which it reuses
    std::map<int32_t, Session> _sessions;
    std::vector<LinkEvent> _events;
    TransportStatistics _traffic;
    bool _hasBacklog = false;
};

}  // namespace Platform

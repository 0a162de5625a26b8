#pragma once

#include "matchnet/rpc/router.h"
#include "platform/udp/peer_manager.h"

namespace Aerovant::Networking {

/// The room did not answer, or refused us.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : runtime_error("The connection to the room timed out") {}
};

/// The match's connection to its room. It polls the transport once a frame.
class Client : public Component {
public:
    // Read once, in `Created`. Times are milliseconds.
    int32_t disconnectTimeout = 5000;
    int32_t pingInterval = 1000;
    int32_t updateTime = 15;
    int32_t maxConnectAttempts = 10;
    int32_t reconnectDelay = 500;
    int32_t simulationMaxLatency = 0;
    int32_t simulationMinLatency = 0;
    int32_t simulationPacketLossChance = 0;  ///< percent
    bool simulateLatency = false;
    bool simulatePacketLoss = false;

    /// An established connection was lost. A failed `Connect` and our own `Disconnect` do not raise it.
    Event<const TransportPeer&> OnPeerDisconnected;
    Event<const TransportPeer&, ByteView, DeliveryKind> OnReceive;

    void Created() override;
    void Enabled() override;
    void Update() override;
    void Destroyed() override;

    /// The task fails with `TimeoutError`. Throws at once when already connected.
    Task<TransportPeer> Connect(const std::string& address, int32_t port);
    /// Sends nothing while not connected.
    void Send(ByteView data, DeliveryKind options);
    void Disconnect();

    /// For its statistics, and to change the simulation in mid-match. There from `Created` on.
    Platform::PeerManager& Transport() { return _manager.value(); }

private:
    void HandleConnected(const TransportPeer& peer);
    void FailPendingConnects();

    Platform::TransportListener _listener;
    std::optional<Platform::PeerManager> _manager;
    std::vector<Promise<TransportPeer>> _pendingConnects;
};

}  // namespace Aerovant::Networking

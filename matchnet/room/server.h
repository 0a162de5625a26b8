#pragma once

#include "matchnet/rpc/router.h"
#include "platform/udp/peer_manager.h"

namespace Aerovant::Networking {

/// The room's listener. It lets anyone in while there is space, and polls the transport once a frame.
class Server : public Component {
public:
    static constexpr int32_t DefaultPort = 8080;

    int32_t port = DefaultPort;
    int32_t connectedPeersLimit = 10;
    // Milliseconds.
    int32_t disconnectTimeout = 5000;
    int32_t pingInterval = 1000;
    int32_t updateTime = 15;
    /// Without one, the host has to call `Wait` between frames.
    bool hasOwnThread = true;

    Event<const TransportPeer&> OnPeerConnected;
    Event<const TransportPeer&> OnPeerDisconnected;
    Event<const TransportPeer&, ByteView, DeliveryKind> OnReceive;

    void Created() override { Listen(); }
    void Enabled() override;
    void Update() override;
    void Destroyed() override;

    /// Opens the port unless it is open. Whoever needs to catch a failure calls it ahead of `Created`.
    void Listen();
    /// Runs the transport until it has news, something is posted to the world, or the time is up.
    void Wait(float seconds);

private:
    Platform::TransportListener _listener;
    std::unique_ptr<Platform::PeerManager> _manager;
};

}  // namespace Aerovant::Networking

#pragma once

#include "engine/core/ordered_map.h"
#include "matchnet/models/room_args.h"
#include "matchnet/room/server.h"
#include "matchnet/scheduler/drovane_manager.h"

namespace Aerovant::Networking {

/// A peer that has said "ready".
struct Player {
    TransportPeer Peer;
    int32_t Index;
};

/// Hosts one match after another: it gathers the players, starts them together, and relays what each says to the
/// others. It runs no game logic and never looks inside a relayed payload.
class GameRoom : public Component {
public:
    Ref<Server> server;
    Ref<DrovaneManager> drovaneManager;

    void Enabled() override;
    void Start() override { drovaneManager->SetReady(); }
    void Update() override;
    void Disabled() override;

    /// How much longer the ready players wait for the others; nothing unless some are waiting.
    std::optional<float> SecondsUntilStart() const;

private:
    void HandleDatagram(const TransportPeer& peer, ByteView data, DeliveryKind method);
    void HandlePing(const TransportPeer& peer, Request request, const PingArgs& args);
    void HandleReady(const TransportPeer& peer, Request request, const ReadyArgs& args);
    void HandleRelay(const TransportPeer& peer, Request request, const RelayArgs& args);
    void HandlePeerDisconnected(const TransportPeer& peer);
    void HandleTerminating();
    void HandleTerminated();

    bool IsIndexFree(int32_t index) const;
    void Announce(const char* route, const Scheme::ISerializable& payload) const;
    void Send(const Rpc& rpc, DeliveryKind method, const TransportPeer* excludePeer = nullptr) const;
    void ReportDropped(const TransportPeer& peer, std::string_view reason);

    Router _router;
    OrderedMap<int32_t, Player> _players;  ///< by peer id
    bool _running = false;
    bool _terminating = false;
    /// A moment rather than a sum of frames: the frame that brings the first player is as long as the sleep before it.
    double _firstReadyTime = 0;
    double _nextDropReportTime = 0;
    uint64_t _droppedCount = 0;
};

}  // namespace Aerovant::Networking

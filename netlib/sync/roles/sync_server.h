#pragma once

#include "netlib/sync/roles/tick_clock.h"
#include "netlib/sync/sync_manager.h"
#include "netlib/sync/transport/base_server.h"

namespace SyncKit {

/// The server role: it numbers the clients, tells each newcomer of every object, applies what they send to its own
/// copies and passes it on. What a client has no right to send is dropped without an answer.
class SyncServer final : public BaseServer, public SyncManager::IRole {
public:
    using BaseServer::BaseServer;

    static bool PassFilter(const Connection& connection, const OptionalFilter& filter);

    void Transmit(SyncPacket& packet, bool reliable, const Connection* skipConnection = nullptr,
                  int32_t addDelayMs = 0) override;
    void Tick() override;
    /// Drops every client and starts over, connected as peer 0.
    void Disconnect() override;
    void DisconnectPeer(uint64_t peerId) override;
    void SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position) override;

private:
    void OnDisconnected(Connection& connection) override;
    void OnReceivePacket(Connection& connection, ByteView data) override;
    void OnConnected(Connection& connection) override;

    uint64_t GeneratePeerId() { return _nextPeerId++; }
    void Handle(Connection& sender, const SyncPacket_Timestamp& packet);
    void Handle(const Connection& sender, const SyncPacket_Spawn& packet);
    void Handle(const Connection& sender, SyncPacket_Sync& packet);
    void Handle(const Connection& sender, SyncPacket_Destroy& packet);
    void Handle(const Connection& sender, const SyncPacket_SetContext& packet);
    void Handle(const Connection& sender, SyncPacket_RPC& packet);

    TickClock _clock;
    std::map<uint64_t, Connection*> _connections;  ///< by peer id
    uint64_t _nextPeerId = 1;
};

}  // namespace SyncKit

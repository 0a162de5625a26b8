#pragma once

#include "netlib/sync/roles/tick_clock.h"
#include "netlib/sync/sync_manager.h"
#include "netlib/sync/transport/base_client.h"

namespace SyncKit {

/// The client role: it keeps dialling the server while it is not connected, and applies whatever the server sends.
class SyncClient final : public BaseClient, public SyncManager::IRole {
public:
    using BaseClient::BaseClient;

    void Transmit(SyncPacket& packet, bool reliable, const Connection* = nullptr, int32_t = 0) override;
    void Tick() override;
    void Disconnect() override;
    void DisconnectPeer(uint64_t) override {}
    void SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position) override;

private:
    void OnDisconnected() override;
    void OnReceivePacket(ByteView data) override;
    void OnConnected() override {}  // it is the handshake that completes the connection

    void Handle(const SyncPacket_Handshake& packet);
    void Handle(const SyncPacket_Timestamp& packet);
    void Handle(const SyncPacket_Spawn& packet);
    void Handle(SyncPacket_Sync& packet);
    void Handle(const SyncPacket_Destroy& packet);
    void Handle(const SyncPacket_DestroyPeer& packet);
    void Handle(SyncPacket_RPC& packet);
    float DelayOf(const SyncPacket& packet) const;

    TickClock _clock;
    uint64_t _contextBitmask = 0;
    Vec3 _contextPosition;
};

}  // namespace SyncKit

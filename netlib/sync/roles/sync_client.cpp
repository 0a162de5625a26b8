/*
 * Runs one connection to the server. A tick dials if needed, handles what has arrived, then moves
 * the clocks and announces the tick count and the filter context. Incoming packets are decoded,
 * sorted by type in Dispatch and given to the matching Handle, which works out the packet's age
 * where the receiver needs it.
 */
#include "netlib/sync/roles/sync_client.h"

#include "netlib/sync/objects/sync_object_manager.h"

namespace SyncKit {
namespace {

constexpr int32_t TimestampsPerSecond = 5;
constexpr int32_t ContextsPerSecond = 2;

}  // namespace

// The stamp is our estimate of the server's count, since the server subtracts it from its own
// clock to find the age. Without a connection the packet is dropped.
void SyncClient::Transmit(SyncPacket& packet, bool reliable, const Connection*, int32_t) {
    if (!_connection) return;
    packet.timestamp = TickClock::Remote(*_connection);
    Send(SyncManager::Protocol().Serialize(&packet), reliable);
}

void SyncClient::Tick() {
    Connect();
    Process();
    if (!_connection) return;

    _clock.Advance();
    TickClock::AdvanceRemote(*_connection);
    if (_clock.IsDue(TimestampsPerSecond)) {
        SyncPacket_Timestamp announcement = _clock.Announcement();
        Transmit(announcement, false);
    }
    // Sent whether or not it has changed, so the next one makes up for a lost unreliable packet.
    if (_clock.IsDue(ContextsPerSecond)) {
        SyncPacket_SetContext context;
        context.bitmask = _contextBitmask;
        context.position = _contextPosition;
        Transmit(context, false);
    }
}

void SyncClient::Disconnect() {
    BaseClient::Disconnect();
    SyncManager::Hooks().ClientOnLeave();
}

void SyncClient::SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position) {
    if (peerId != SyncManager::LocalPeerId()) return;
    _contextBitmask = bitmask;
    _contextPosition = position;
}

// If the handshake had come, Reset calls Disconnect on this role, and that runs the leave hook.
void SyncClient::OnDisconnected() {
    _clock.Restart();
    SyncManager::Reset();
}

void SyncClient::OnReceivePacket(ByteView data) {
    const auto packet = SyncManager::Protocol().Deserialize(data);
    if (!packet) return;
    Dispatch<SyncPacket_Handshake, SyncPacket_Timestamp, SyncPacket_Spawn, SyncPacket_Sync, SyncPacket_Destroy,
             SyncPacket_DestroyPeer, SyncPacket_RPC>(*packet, [this](auto& known) { Handle(known); });
}

// Process comes before the hook, so that the hook finds the local peer id and the connected state
// already set.
void SyncClient::Handle(const SyncPacket_Handshake& packet) {
    SyncManager::Process(packet);
    TickClock::SetRemote(_connection.value(), packet.remoteTimestamp);
    SyncManager::Hooks().ClientOnEnter(packet.peerId);
}

void SyncClient::Handle(const SyncPacket_Timestamp& packet) {
    TickClock::SetRemote(_connection.value(), packet.remoteTimestamp);
}

void SyncClient::Handle(const SyncPacket_Spawn& packet) {
    if (SyncObject* object = SyncObjectManager::Process(packet, ServerPeerId)) {
        object->OnAfterReceiveSync(DelayOf(packet));
    }
}

void SyncClient::Handle(SyncPacket_Sync& packet) {
    if (SyncBehaviour* behaviour = SyncObjectManager::Process(packet, ServerPeerId)) {
        behaviour->OnReceivedSync(DelayOf(packet));
    }
}

void SyncClient::Handle(const SyncPacket_Destroy& packet) {
    SyncObjectManager::Process(packet);
}

void SyncClient::Handle(const SyncPacket_DestroyPeer& packet) {
    SyncObjectManager::Process(packet);
}

// Create throws for an index that the registry lacks. Validity is asked after Read, since the walk
// over the arguments may clear it.
void SyncClient::Handle(SyncPacket_RPC& packet) {
    const std::unique_ptr<SyncRPC> call = SyncRPC::Create(packet.index);
    call->Read(packet);
    if (call->IsValid()) call->OnExecute(DelayOf(packet));
}

float SyncClient::DelayOf(const SyncPacket& packet) const {
    return DelaySeconds(_clock.DelayMs(_connection.value(), packet));
}

}  // namespace SyncKit

/*
 * Holds the state of the networking session for each world and forwards calls to the role, server
 * or client, that is running. Starting stores a role, Step drives it, and Process of a handshake
 * marks the session as connected. Reset ends a connection but keeps the role, while Stop also lets
 * go of the role. The registry of remote calls has to be complete before a role starts, because
 * packets name a call by its place in it.
 */
#include "netlib/sync/sync_manager.h"

#include "netlib/sync/objects/sync_object_manager.h"
#include "netlib/sync/roles/sync_client.h"
#include "netlib/sync/roles/sync_server.h"
#include "netlib/sync/sync_manager_binder.h"

namespace SyncKit {
namespace {

using SchemeSerialization::SchemeProtocol;

// A packet carries the place as a uint8_t, so 0 to 255 are the places it can name.
constexpr size_t MaxRpcTypes = 256;

struct ManagerState {
    std::shared_ptr<SyncManager::IRole> role;
    uint64_t localPeerId = ServerPeerId;
    bool isConnected = false;
    SyncManager::HookTable hooks;
    std::vector<RpcType> supportedRPCs = {RpcType::Of<RPC_SyncManager_Debug>()};
};

ManagerState& State() {
    return Engine::WorldState<ManagerState>();
}

/// A share in the role, since whatever it calls back may stop it.
std::shared_ptr<SyncManager::IRole> Role() {
    return State().role;
}

SchemeProtocol BuildProtocol() {
    SchemeProtocol protocol;
    protocol._<SyncPacket_Handshake>()._<SyncPacket_Timestamp>()._<SyncPacket_Spawn>()._<SyncPacket_Sync>();
    protocol._<SyncPacket_Destroy>()._<SyncPacket_DestroyPeer>()._<SyncPacket_SetContext>()._<SyncPacket_RPC>();
    protocol.SupportedTypes();  // now it is fixed, and worlds on several threads can share it
    return protocol;
}

}  // namespace

SchemeProtocol& SyncManager::Protocol() {
    static SchemeProtocol protocol = BuildProtocol();
    return protocol;
}

SyncManager::HookTable& SyncManager::Hooks() {
    return State().hooks;
}

std::span<const RpcType> SyncManager::GetSupportedRPCs() {
    return State().supportedRPCs;
}

// Sorting by full name makes the places independent of the order of registration, so peers that
// register the same classes agree on them. Adding B to A and C moves C from place 1 to 2, which is
// why a new class is refused while a role runs. A class already present returns before that check
// and does not throw.
void SyncManager::RegisterRPC(RpcType type) {
    std::vector<RpcType>& types = State().supportedRPCs;
    if (std::ranges::count(types, type.type, &RpcType::type) > 0) return;
    if (IsRunning()) throw std::logic_error("Remote calls have to be registered before a role starts");
    if (types.size() == MaxRpcTypes) throw std::length_error("There are too many kinds of remote call");
    types.insert(std::ranges::upper_bound(types, type.FullName(), {}, &RpcType::FullName), type);
}

// The role must be stored before Disconnect, which reaches it through the state.
void SyncManager::StartServer(int32_t serverPort, const std::string& password) {
    if (IsRunning()) return;
    State().role = std::make_shared<SyncServer>(serverPort, password);
    Engine::Log::Info("Start Server");
    Disconnect();  // a server's reset leaves it connected, as peer 0
    SyncManagerBinder::EnsureInstance();
}

// The client is running from here on, but not connected until a handshake is processed.
void SyncManager::StartClient(const std::string& address, int32_t port, const std::string& password) {
    if (IsRunning()) return;
    State().role = std::make_shared<SyncClient>(address, port, password);
    Engine::Log::Info("Start Client");
    SyncManagerBinder::EnsureInstance();
}

// Reset needs the role still in place, since it disconnects through it. A server's Disconnect sets
// the connected flag again, so the flag is cleared once more at the end.
void SyncManager::Stop() {
    Reset();
    if (const auto role = std::exchange(State().role, nullptr)) role->Terminate();
    State().isConnected = false;
}

// The flag is cleared before anything else, because a role's Disconnect can lead back here, and
// the second call then returns at once.
void SyncManager::Reset() {
    if (!std::exchange(State().isConnected, false)) return;
    SyncObjectManager::Cleanup();
    State().localPeerId = ServerPeerId;
    Disconnect();
}

bool SyncManager::IsRunning() {
    return State().role != nullptr;
}

bool SyncManager::IsConnected() {
    return State().isConnected;
}

uint64_t SyncManager::LocalPeerId() {
    return State().localPeerId;
}

// Serves both roles: a client passes the server's greeting, and a server passes a blank one to
// become peer 0. The id is set before the spawn permissions are checked.
void SyncManager::Process(const SyncPacket_Handshake& packet) {
    State().isConnected = true;
    State().localPeerId = packet.peerId;
    SyncObjectManager::CheckSpawnPermissions();
}

Uid SyncManager::GenerateUid() {
    return SyncObjectManager::GenerateUid();
}

void SyncManager::Step() {
    if (const auto role = Role()) role->Tick();
}

void SyncManager::Transmit(SyncPacket& packet, bool reliable, const Connection* skipConnection, int32_t addDelayMs) {
    if (const auto role = Role()) role->Transmit(packet, reliable, skipConnection, addDelayMs);
}

void SyncManager::SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position) {
    if (const auto role = Role()) role->SetPeerContext(peerId, bitmask, position);
}

void SyncManager::Disconnect() {
    if (const auto role = Role()) role->Disconnect();
}

void SyncManager::DisconnectPeer(uint64_t peerId) {
    if (const auto role = Role()) role->DisconnectPeer(peerId);
}

// Without a role, ping, loss and load all read as 0.
int32_t SyncManager::Ping() {
    return IsRunning() ? Role()->GetPing() : 0;
}

int32_t SyncManager::Loss() {
    return IsRunning() ? Role()->GetLoss() : 0;
}

int32_t SyncManager::Load() {
    return IsRunning() ? Role()->GetLoad() : 0;
}

}  // namespace SyncKit

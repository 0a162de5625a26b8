/*
 * Relays between clients and keeps the server's own copy of what they replicate. A new connection
 * gets an id, a handshake and a spawn for each live object; after that its packets go through
 * Dispatch to a Handle, which checks the sender's rights, applies the packet and passes it on
 * through Transmit. The id, bitmask and position that filtering needs are stored on the connection
 * itself. Ages are measured on arrival and added to what is relayed, so that the last receiver can
 * count the whole trip.
 */
#include "netlib/sync/roles/sync_server.h"

#include "netlib/sync/objects/sync_object_manager.h"

namespace SyncKit {
namespace {

constexpr int32_t TimestampsPerSecond = 15;

constexpr char PeerIdKey[] = "PeerId";
constexpr char BitmaskKey[] = "Bitmask";
constexpr char PositionKey[] = "Position";

uint64_t PeerIdOf(const Connection& connection) {
    return connection.Get<uint64_t>(PeerIdKey);
}

void SendTo(const Connection& connection, const SyncPacket& packet, bool reliable = true) {
    connection.Send(SyncManager::Protocol().Serialize(&packet), reliable);
}

}  // namespace

// The order of the tests gives the lists priority over bitmask and sphere. For a peer 12 away from
// the point, radius 10 fails (12 > 10) while radius -10 passes (12 > 10). A peer whose position is
// not known yet passes for radius 10 and fails for -10.
bool SyncServer::PassFilter(const Connection& connection, const OptionalFilter& filter) {
    if (!filter) return true;
    if (std::ranges::count(filter->excludePeers, PeerIdOf(connection)) > 0) return false;
    if (std::ranges::count(filter->includePeers, PeerIdOf(connection)) > 0) return true;
    if ((connection.Get<uint64_t>(BitmaskKey) & filter->bitmask) == 0) return false;
    if (!filter->point) return true;
    if (!connection.IsDefined(PositionKey)) return filter->radius >= 0;
    const float distance = Engine::Distance(connection.Get<Vec3>(PositionKey), *filter->point);
    return filter->radius >= 0 ? distance <= filter->radius : distance > -filter->radius;
}

// The filter is moved out of the caller's packet, so anything that depends on it must be asked
// before this call. The packet is stamped and serialized again for each recipient, because each
// has its own tick count.
void SyncServer::Transmit(SyncPacket& packet, bool reliable, const Connection* skipConnection, int32_t addDelayMs) {
    OptionalFilter filter;  // its recipients never see it
    if (auto* filtered = dynamic_cast<FilteredPacket*>(&packet)) filter.swap(filtered->filter);
    for (const auto& [peerId, connection] : _connections) {
        if (connection == skipConnection || !PassFilter(*connection, filter)) continue;
        packet.timestamp = TickClock::Remote(*connection, addDelayMs);
        SendTo(*connection, packet, reliable);
    }
}

// The estimates of the clients' counts move on with ours, and each client's own announcements
// correct them.
void SyncServer::Tick() {
    Process();
    _clock.Advance();
    for (const auto& [peerId, connection] : _connections) TickClock::AdvanceRemote(*connection);
    if (_clock.IsDue(TimestampsPerSecond)) {
        SyncPacket_Timestamp announcement = _clock.Announcement();
        Transmit(announcement, false);
    }
}

// The map is emptied before the loop, so an erase in OnDisconnected cannot disturb the walk. Reset
// may call this method once more, but it has cleared the connected flag by then, so the inner pass
// does not recurse. The blank handshake then marks the server as connected again.
void SyncServer::Disconnect() {
    for (const auto& [peerId, connection] : std::exchange(_connections, {})) connection->Disconnect();
    _clock.Restart();
    _nextPeerId = 1;
    SyncManager::Reset();
    SyncManager::Process(SyncPacket_Handshake());
}

// An unknown id is ignored. The check has to come first, since operator[] would insert a null
// connection.
void SyncServer::DisconnectPeer(uint64_t peerId) {
    if (_connections.contains(peerId)) _connections[peerId]->Disconnect();
}

void SyncServer::SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position) {
    if (!_connections.contains(peerId)) return;
    _connections[peerId]->Assign(BitmaskKey, bitmask);
    _connections[peerId]->Assign(PositionKey, position);
}

// The handshake goes out before the spawns, so the client learns its id first. Until
// SetPeerContext is called, the peer has every bit set and no position.
void SyncServer::OnConnected(Connection& connection) {
    SyncPacket_Handshake handshake;
    handshake.peerId = GeneratePeerId();
    handshake.remoteTimestamp = _clock.Now();
    connection.Assign(PeerIdKey, handshake.peerId);
    connection.Assign(BitmaskKey, AllBits);
    SendTo(connection, handshake);
    _connections[handshake.peerId] = &connection;

    for (SyncObject* object : SyncObjectManager::EnumerateSyncObjects()) {
        // A discarded object lasts to the end of the frame, but word of its end went out before this peer came.
        if (object->IsDiscarded()) continue;
        SyncPacket_Spawn spawn = object->GetCreateObjectPacket(ServerPeerId).value();
        spawn.timestamp = _clock.Now();
        SendTo(connection, spawn);
    }
    SyncManager::Hooks().ServerOnClientEnter(handshake.peerId);
}

// The peer leaves the map before Transmit, so it is not among the recipients, and the hook runs
// after its objects have been processed.
void SyncServer::OnDisconnected(Connection& connection) {
    SyncPacket_DestroyPeer packet;
    packet.peerId = PeerIdOf(connection);
    _connections.erase(packet.peerId);
    SyncObjectManager::Process(packet);
    Transmit(packet, true);
    SyncManager::Hooks().ServerOnClientLeave(packet.peerId);
}

// Packets are dropped until OnConnected has given the connection an id. Handshake and DestroyPeer
// are not in the list, so a client that sends them gets no effect.
void SyncServer::OnReceivePacket(Connection& connection, ByteView data) {
    const auto packet = SyncManager::Protocol().Deserialize(data);
    if (!packet || !connection.IsDefined(PeerIdKey)) return;
    Dispatch<SyncPacket_Timestamp, SyncPacket_Spawn, SyncPacket_Sync, SyncPacket_Destroy, SyncPacket_SetContext,
             SyncPacket_RPC>(*packet, [&](auto& known) { Handle(connection, known); });
}

void SyncServer::Handle(Connection& sender, const SyncPacket_Timestamp& packet) {
    TickClock::SetRemote(sender, packet.remoteTimestamp);
}

// A client may spawn only under its own id: peer 3 cannot send a uid owned by peer 4. What goes on
// is a new packet made from the server's copy. It leaves before OnAfterReceiveSync and with
// delayMs added to its age.
void SyncServer::Handle(const Connection& sender, const SyncPacket_Spawn& packet) {
    const uint64_t peerId = PeerIdOf(sender);
    if (packet.uid.OwnerPeerId() != peerId) return;
    if (!SyncManager::Hooks().ServerShouldAcceptObjectCreation(packet.prefabName, packet.uid, peerId)) return;
    SyncObject* const object = SyncObjectManager::Process(packet, peerId);
    if (!object) return;

    const int32_t delayMs = _clock.DelayMs(sender, packet);
    if (auto spawn = object->GetCreateObjectPacket(ServerPeerId)) Transmit(*spawn, true, &sender, delayMs);
    object->OnAfterReceiveSync(DelaySeconds(delayMs));
}

void SyncServer::Handle(const Connection& sender, SyncPacket_Sync& packet) {
    SyncBehaviour* const behaviour = SyncObjectManager::Process(packet, PeerIdOf(sender));
    if (!behaviour) return;

    // What goes on is our own copy's state: either brought up to the present first, or as it came and marked as old.
    const int32_t delayMs = _clock.DelayMs(sender, packet);
    // With a delay of 80 ms and no bypass, the behaviour gets 0.08 first and the state goes on
    // with no added age. With bypass it goes on marked 80 ms older, and the behaviour gets its
    // 0.08 afterwards.
    if (!packet.bypass) behaviour->OnReceivedSync(DelaySeconds(delayMs));
    if (!packet.IsServerOnly()) {
        behaviour->SyncObject().Sync(*behaviour, {.Unreliable = !packet.reliable, .IgnoreOwnership = true},
                                     packet.filter, &sender, packet.bypass ? delayMs : 0);
    }
    if (packet.bypass) behaviour->OnReceivedSync(DelaySeconds(delayMs));
}

void SyncServer::Handle(const Connection& sender, SyncPacket_Destroy& packet) {
    if (packet.uid.OwnerPeerId() != PeerIdOf(sender)) return;
    Transmit(packet, true, &sender);
    SyncObjectManager::Process(packet);
}

// The values go to the hook and not to the connection. It is SetPeerContext that writes what
// PassFilter reads.
void SyncServer::Handle(const Connection& sender, const SyncPacket_SetContext& packet) {
    SyncManager::Hooks().ServerOnReceiveContextChange(PeerIdOf(sender), packet.bitmask, packet.position);
}

// The order matters. A call that clients may not request is refused before its arguments are read.
// Read may change the filter, so IsServerOnly is asked after it, and validity is asked again after
// OnExecute, which may clear it.
void SyncServer::Handle(const Connection& sender, SyncPacket_RPC& packet) {
    const std::unique_ptr<SyncRPC> call = SyncRPC::Create(packet.index);
    if (!call->ShouldServerAcceptClientRequests()) return;
    packet.peerId = PeerIdOf(sender);  // whatever it claimed
    call->Read(packet);

    const int32_t delayMs = _clock.DelayMs(sender, packet);
    if (call->IsValid() && call->ShouldServerExecute()) call->OnExecute(DelaySeconds(delayMs));
    if (!call->IsValid() || !call->ShouldClientExecute() || packet.IsServerOnly()) return;
    Transmit(packet, packet.reliable, packet.loopback ? nullptr : &sender, delayMs);
}

}  // namespace SyncKit

/*
 * Gathers ready players, starts their match and passes their messages on. Datagrams enter at
 * HandleDatagram and go through _router to the ping, ready and relay handlers. HandleReady fills
 * _players, Update sends the start once SecondsUntilStart runs out, and HandlePeerDisconnected
 * empties the room for the next match. The flags _running and _terminating decide whether a
 * newcomer is taken and what happens when the last player leaves.
 */
#include "matchnet/room/game_room.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "matchnet/room/server_defines.h"

namespace Aerovant::Networking {
namespace {

constexpr double DropReportInterval = 10;

/// Clients take these for the room's own word.
bool IsRoomRoute(std::string_view route) {
    // Ping, ready and relay are not listed, since those are routes that the room receives and does
    // not send.
    return route == RoomRoutes::Start || route == RoomRoutes::Pong || route == RoomRoutes::NotifyDisconnect;
}

}  // namespace

void GameRoom::Enabled() {
    _router.RegisterRoute<PingArgs>(RoomRoutes::Ping, Bind(this, &GameRoom::HandlePing));
    _router.RegisterRoute<ReadyArgs>(RoomRoutes::Ready, Bind(this, &GameRoom::HandleReady));
    _router.RegisterRoute<RelayArgs>(RoomRoutes::Relay, Bind(this, &GameRoom::HandleRelay));
    server->OnReceive.Add(WhileEnabled(), Bind(this, &GameRoom::HandleDatagram));
    server->OnPeerDisconnected.Add(WhileEnabled(), Bind(this, &GameRoom::HandlePeerDisconnected));
    drovaneManager->OnTerminating.Add(WhileEnabled(), Bind(this, &GameRoom::HandleTerminating));
    drovaneManager->OnTerminated.Add(WhileEnabled(), Bind(this, &GameRoom::HandleTerminated));
}

void GameRoom::Update() {
    const std::optional<float> wait = SecondsUntilStart();
    if (!wait || *wait > 0) return;
    // From here on SecondsUntilStart returns nothing, so the start is announced once per match.
    _running = true;
    StartArgs start;
    for (const auto& [id, player] : _players) start.PlayerIndexes.push_back(player.Index);
    Announce(RoomRoutes::Start, start);
    Log::Info("The match starts with players {}", fmt::join(start.PlayerIndexes, ", "));
}

void GameRoom::Disabled() {
    for (const char* route : {RoomRoutes::Ping, RoomRoutes::Ready, RoomRoutes::Relay}) _router.UnregisterRoute(route);
}

std::optional<float> GameRoom::SecondsUntilStart() const {
    if (_running || _players.empty()) return std::nullopt;
    const ServerDefines& defines = ServerDefines::Get();
    // A full room starts at once, however much of the tolerance is left.
    if (std::ssize(_players) >= defines.MaxPlayerCount) return 0;
    // With a tolerance of 30 and the first player ready at 100, the wait at 112 is 18; from 130 on
    // it is zero or less and Update starts the match. The difference is taken in double and
    // narrowed afterwards, so a long uptime costs no precision.
    return defines.ReadyTolerance - static_cast<float>(Time::Unscaled() - _firstReadyTime);
}

void GameRoom::HandleDatagram(const TransportPeer& peer, ByteView data, DeliveryKind method) {
    try {
        _router.Route(peer, data, method);
    } catch (const SchemeSerialization::InvalidDataError& error) {
        ReportDropped(peer, error.what());
    }
}

void GameRoom::HandlePing(const TransportPeer& peer, Request, const PingArgs& args) {
    // The sender's stamp goes back unchanged beside the room's time, because the client needs both
    // to work out its offset. A peer need not be ready to get an answer.
    const Rpc pong(RoomRoutes::Pong, Rpc::Now(), Rpc::Serialize(PongArgs(args.Timestamp, Rpc::Now())));
    peer.Send(Rpc::Serialize(pong), DeliveryKind::Unreliable);
}

void GameRoom::HandleReady(const TransportPeer& peer, Request, const ReadyArgs& args) {
    if (_running || _terminating) return peer.Disconnect();
    // Must come before the index check: a repeated ready finds its own index taken and would get
    // the player disconnected.
    if (_players.contains(peer.Id())) return ReportDropped(peer, "it is ready already");
    if (!IsIndexFree(args.PlayerIndex)) return peer.Disconnect();

    // The first player starts the wait that SecondsUntilStart measures, so this test has to run
    // before the player is added.
    if (_players.empty()) {
        drovaneManager->SetOccupied();
        _firstReadyTime = Time::Unscaled();
    }
    _players.emplace(peer.Id(), Player{peer, args.PlayerIndex});
}

void GameRoom::HandleRelay(const TransportPeer& peer, Request request, const RelayArgs& args) {
    if (!_players.contains(peer.Id())) return ReportDropped(peer, "only players may relay");
    if (IsRoomRoute(args.Route)) return ReportDropped(peer, "the route is the room's own");
    // Keeps the sender's time stamp and delivery kind, so receivers can work out the play time
    // from when the message was sent rather than relayed.
    Send(Rpc(args.Route, request.Timestamp, args.Data), request.Method, &peer);
}

void GameRoom::HandlePeerDisconnected(const TransportPeer& peer) {
    const auto leaver = _players.find(peer.Id());
    if (leaver == _players.end()) return;
    const int32_t index = leaver->second.Index;
    // Erased before the announcement, so the notice goes to those who remain and the emptiness
    // test does not count the leaver.
    _players.erase(leaver);
    Log::Info("Player {} has left", index);
    if (!_players.empty()) return Announce(RoomRoutes::NotifyDisconnect, NotifyDisconnectArgs(index));

    _running = false;
    // The last player has gone, so the room either offers itself for another match or carries out
    // a termination that was put off.
    _terminating ? drovaneManager->Terminate() : drovaneManager->SetReady();
}

void GameRoom::HandleTerminating() {
    Log::Info("Asked to terminate, with {} players left", _players.size());
    // A match in progress is played out: HandleReady turns newcomers away, and the last player to
    // leave triggers Terminate.
    _terminating = true;
    if (_players.empty()) drovaneManager->Terminate();
}

void GameRoom::HandleTerminated() {
    Application::Get().Quit();
}

bool GameRoom::IsIndexFree(int32_t index) const {
    return index >= 0 && std::ranges::none_of(_players, [&](const auto& entry) { return entry.second.Index == index; });
}

void GameRoom::Announce(const char* route, const Scheme::ISerializable& payload) const {
    Send(Rpc(route, Rpc::Now(), Rpc::Serialize(payload)), DeliveryKind::ReliableUnordered);
}

void GameRoom::Send(const Rpc& rpc, DeliveryKind method, const TransportPeer* excludePeer) const {
    // Serialized once, and the same bytes go to each recipient.
    const Bytes datagram = Rpc::Serialize(rpc);
    for (const auto& [id, player] : _players) {
        if (!excludePeer || player.Peer != *excludePeer) player.Peer.Send(datagram, method);
    }
}

void GameRoom::ReportDropped(const TransportPeer& peer, std::string_view reason) {
    ++_droppedCount;
    // Drops within the interval are counted but not logged. After a warning at 100 the next can
    // come at 110, and its total includes the silent ones.
    if (Time::Unscaled() < _nextDropReportTime) return;
    _nextDropReportTime = Time::Unscaled() + DropReportInterval;
    Log::Warning("Dropped a datagram of peer {} ({} so far): {}", peer.Id(), _droppedCount, reason);
}

}  // namespace Aerovant::Networking

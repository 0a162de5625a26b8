/*
 * Accepts players' connections, checks the order of their frames, and keeps track of which
 * connection belongs to which logged-in player. Answers, pushes and kicks wait in _outbox until
 * the database has been synced, so a client is not told of a change that the disk may not hold.
 * Connections are keyed by the address of their session, which is how LogIn gets from a session
 * back to its connection.
 */
#include "backend/game/game_server.h"

#include <asio/post.hpp>

#include "backend/network.h"

namespace Backend {

using namespace Platform::GameServer;
using asio::ip::tcp;

GameServer::GameServer(asio::io_context& io, const Options& options, const Router& router, Database& database)
    : _options(options), _router(router), _database(database), _acceptor(io), _acceptPause(io) {
    try {
        _acceptor = tcp::acceptor(io, {asio::ip::make_address(options.listen), static_cast<uint16_t>(options.port)});
    } catch (const std::system_error& error) {
        FailToListen(options.listen, options.port, Protocol::Tcp, error.code());
    }
    Accept();
}

void GameServer::LogIn(Session& session, const std::string& playerId) {
    // Logging out first removes this session's own entry, so logging in again as the same player
    // does not kick itself.
    LogOut(session);
    if (const auto earlier = _players.find(playerId); earlier != _players.end()) {
        SendAfterSync(*earlier->second, {FrameKind::Kick});
        // The old connection is dropped before the new entry is made, because dropping it erases
        // the player's entry.
        Drop(*earlier->second);
    }
    session.playerId = playerId;
    _players[playerId] = _connections.at(&session).get();
}

void GameServer::Push(const std::string& playerId, const std::string& route, const std::string& body) {
    const auto found = _players.find(playerId);
    // A push to a player who is not connected is discarded.
    if (found != _players.end()) SendAfterSync(*found->second, {.kind = FrameKind::Push, .route = route, .body = body});
}

void GameServer::Accept() {
    _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) {  // out of descriptors, most likely: trying again at once would spin
            _acceptPause.expires_after(std::chrono::milliseconds(100));
            return _acceptPause.async_wait([this](std::error_code) { Accept(); });
        }
        auto owned = std::make_unique<Connection>();
        Connection& connection = *owned;
        // The connection is stored before its channel opens, so the callbacks can find it. It
        // lives on the heap, and the references they capture stay valid as the map grows.
        _connections[&connection.session] = std::move(owned);
        connection.channel =
            FrameChannel::Open(std::move(socket), MaxClientFrameSize,
                               {.onFrame = [this, &connection](const Frame& frame) { OnFrame(connection, frame); },
                                .onLost = [this, &connection](const std::string&, bool) { Drop(connection); }});
        Accept();
    });
}

void GameServer::OnFrame(Connection& connection, const Frame& frame) {
    // A handshake is taken once and has to come first. A second one, or a request before it, falls
    // through to the error at the end.
    if (frame.kind == FrameKind::Handshake && !connection.isWelcomed) {
        try {
            Engine::Json::Overwrite(frame.body, connection.session.handshake);
        } catch (const Engine::Json::Error& error) {
            throw ProtocolError(error.what());
        }
        connection.isWelcomed = true;
        connection.channel->Send({.kind = FrameKind::Welcome, .body = _options.serializer});
    } else if (frame.kind == FrameKind::Request && connection.isWelcomed) {
        SendAfterSync(connection, _router.Answer(connection.session, frame));
    } else if (frame.kind == FrameKind::Heartbeat && connection.isWelcomed) {
        // Heartbeats and the welcome report nothing that was stored, so they skip the sync.
        connection.channel->Send({FrameKind::Heartbeat});
    } else {
        throw ProtocolError("A frame is out of turn");
    }
}

void GameServer::SendAfterSync(const Connection& connection, Frame frame) {
    // Only the first frame in an empty outbox posts a sync; frames queued before it runs share it,
    // so ten answers can cost one sync.
    if (_outbox.empty()) asio::post(_acceptor.get_executor(), [this] { SyncAndSend(); });
    _outbox.push_back({connection.channel, std::move(frame)});
}

// A sync that fails ends the backend: there is no telling what the disk holds.
void GameServer::SyncAndSend() {
    _database.Sync();
    // The outbox is emptied before sending, so a frame queued meanwhile starts a new batch with
    // its own sync.
    for (const auto& [channel, frame] : std::exchange(_outbox, {})) channel->Send(frame);
}

void GameServer::LogOut(Session& session) {
    const std::string playerId = std::exchange(session.playerId, "");
    // The callback runs only if an entry was really removed, so logging out a session that never
    // logged in tells nobody.
    if (_players.erase(playerId) && onLoggedOut) onLoggedOut(playerId);
}

void GameServer::Drop(Connection& connection) {
    // Queued frames, such as the kick from LogIn, have to leave before the channel closes. The
    // erase comes last because it destroys the connection that the other steps use.
    SyncAndSend();
    connection.channel->Close();
    LogOut(connection.session);
    _connections.erase(&connection.session);
}

}  // namespace Backend

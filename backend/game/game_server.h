#pragma once

#include <unordered_map>

#include <asio/io_context.hpp>

#include "backend/game/router.h"
#include "backend/storage/database.h"
#include "platform/game_server/frame_channel.h"

namespace Backend {

/// Accepts the game's connections and answers their requests in order, on the thread that runs `io`.
///
/// Nothing goes out before what it tells of is on the disk. Requests that arrive together share one sync.
class GameServer final : public Sessions {
public:
    GameServer(asio::io_context& io, const Options& options, const Router& router, Database& database);

    void LogIn(Session& session, const std::string& playerId) override;
    void Push(const std::string& playerId, const std::string& route, const std::string& body) override;

private:
    struct Connection {
        Session session;
        std::shared_ptr<Platform::GameServer::FrameChannel> channel;
        bool isWelcomed = false;
    };

    struct Outgoing {
        std::shared_ptr<Platform::GameServer::FrameChannel> channel;
        Platform::GameServer::Frame frame;
    };

    void Accept();
    void OnFrame(Connection& connection, const Platform::GameServer::Frame& frame);
    void SendAfterSync(const Connection& connection, Platform::GameServer::Frame frame);
    void SyncAndSend();
    void LogOut(Session& session);
    void Drop(Connection& connection);

    const Options& _options;
    const Router& _router;
    Database& _database;
    asio::ip::tcp::acceptor _acceptor;
    asio::steady_timer _acceptPause;
    std::unordered_map<const Session*, std::unique_ptr<Connection>> _connections;
    std::unordered_map<std::string, Connection*> _players;
    std::vector<Outgoing> _outbox;
};

}  // namespace Backend

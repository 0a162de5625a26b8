#pragma once

#include <functional>
#include <string>

#include "platform/game_server/frame.h"
#include "platform/game_server/handshake.h"

namespace Backend {

/// One client's connection, from its handshake on.
struct Session {
    Platform::GameServer::Handshake handshake;
    std::string playerId;  ///< empty until it logs in
};

/// What routes may do to connections.
class Sessions {
public:
    /// Ties the session to the account, and kicks another session that holds it.
    virtual void LogIn(Session& session, const std::string& playerId) = 0;
    /// Does nothing when the player is not connected.
    virtual void Push(const std::string& playerId, const std::string& route, const std::string& body) = 0;

    /// Runs when a player's session ends or is kicked.
    std::function<void(const std::string& playerId)> onLoggedOut;

protected:
    ~Sessions() = default;
};

}  // namespace Backend

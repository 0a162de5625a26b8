#pragma once

#include <deque>

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>

#include "backend/game/router.h"
#include "backend/matchmaking/room_pool.h"
#include "backend/storage/accounts.h"

namespace Backend {

/// Gathers searching players into matches, first come first served, and gives each match a room.
///
/// Pushes go out from a timer and never from a route, so that they follow the reply which makes the game listen.
class Matchmaker {
public:
    Matchmaker(asio::io_context& io, const Options& options, std::string roomHost, Sessions& sessions,
               Accounts& accounts);

    void AddRoutes(Router& router);

private:
    using Clock = std::chrono::steady_clock;

    struct Search {
        std::string playerId;
        Clock::time_point since;
    };

    void Find(const std::string& playerId);
    void Cancel(const std::string& playerId);

    void ScheduleRound();
    void RunRound();
    std::vector<std::string> TakeGroup();
    void StartMatch(const std::vector<std::string>& group, int roomPort);
    void TurnAway(const std::string& playerId);

    const Options& _options;
    std::string _roomHost;
    Sessions& _sessions;
    Accounts& _accounts;
    RoomPool _rooms;
    std::deque<Search> _searches;
    asio::steady_timer _timer;
};

}  // namespace Backend

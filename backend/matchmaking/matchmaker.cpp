/*
 * Gathers searching players into matches and sends them to a room. `Find` and `Cancel` edit a
 * queue kept in order of arrival, and a timer runs `RunRound`, which takes groups from its front.
 * A group leaves the queue when it is due and a room can be reserved; `StartMatch` then enters
 * each player and pushes the room's address. Players for whom that fails, or who wait too long for
 * a room, are told so by `TurnAway`.
 */
#include "backend/matchmaking/matchmaker.h"

#include "engine/core/log.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/routes.h"

namespace Backend {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds RoundInterval{50};

struct MatchFound {
    struct PlayerInfo {
        std::string Name;
        std::string CountryCode;
        int64_t Xp = 0;

        JSON_FIELDS(Name, CountryCode, Xp)
    };

    std::string Host;
    int Port = 0;
    // The receiver's own place in `Players`, the one field that differs between the messages of a
    // match.
    int PlayerIndex = 0;
    std::vector<PlayerInfo> Players;

    JSON_FIELDS(Host, Port, PlayerIndex, Players)
};

}  // namespace

Matchmaker::Matchmaker(asio::io_context& io, const Options& options, std::string roomHost, Sessions& sessions,
                       Accounts& accounts)
    : _options(options),
      _roomHost(std::move(roomHost)),
      _sessions(sessions),
      _accounts(accounts),
      _rooms(options),
      _timer(io) {
    // Set before the first round, so that a player who disconnects leaves the queue. The callback
    // and the timer hold `this`, so the object must stay in place.
    _sessions.onLoggedOut = std::bind_front(&Matchmaker::Cancel, this);
    ScheduleRound();
}

void Matchmaker::AddRoutes(Router& router) {
    router.On<NoArgs>(protos::Routes::FindMatch, Access::LoggedIn, [this](Session& session, NoArgs) {
        Find(session.playerId);
        return protos::Response();
    });
    router.On<NoArgs>(protos::Routes::CancelMatchmaking, Access::LoggedIn, [this](Session& session, NoArgs) {
        Cancel(session.playerId);
        return protos::Response();
    });
}

void Matchmaker::Find(const std::string& playerId) {
    // Throws before the player is queued. It only reads; the account changes when the match
    // starts.
    _accounts.Read(playerId, &Player::RequireFuelForMatch);
    // Searching again keeps the old entry, and with it the place in the queue and the waiting
    // time.
    if (std::ranges::find(_searches, playerId, &Search::playerId) == _searches.end()) {
        _searches.push_back({playerId, Clock::now()});
    }
}

// Does nothing for a player who is not queued, which includes one whose match has already started.
void Matchmaker::Cancel(const std::string& playerId) {
    std::erase_if(_searches, [&](const Search& search) { return search.playerId == playerId; });
}

void Matchmaker::ScheduleRound() {
    _timer.expires_after(RoundInterval);
    _timer.async_wait([this](std::error_code) {
        // The timer is set again only after the round, so rounds never overlap.
        RunRound();
        ScheduleRound();
    });
}

// `Tend` gets the number of matches that the queue would fill, rounded up: 5 searches at a match
// size of 4 give (5 + 3) / 4 = 2.
void Matchmaker::RunRound() {
    // A room starts while its match is still gathering.
    _rooms.Tend((_searches.size() + _options.matchSize - 1) / _options.matchSize);

    const milliseconds gatherTime(_options.gatherMs);
    while (!_searches.empty()) {
        // A group is due when its oldest search has waited `gatherMs`, or as soon as it is full.
        // With a size of 4, a gather time of 10 s and searches at 0, 1, 2 and 3 s, it is due at 3
        // s; with only three of them, at 10 s.
        auto gatheredAt = _searches.front().since + gatherTime;
        if (std::ssize(_searches) >= _options.matchSize) {
            gatheredAt = std::min(gatheredAt, _searches[_options.matchSize - 1].since);
        }
        if (Clock::now() < gatheredAt) return;

        // Asked only once a group is due, so a reserved room is used at once.
        if (const std::optional<int> port = _rooms.Reserve()) {
            StartMatch(TakeGroup(), *port);
        } else if (Clock::now() >= gatheredAt + milliseconds(_options.roomWaitMs)) {
            // Only the oldest search gives up; the loop then judges the next one by its own times.
            TurnAway(_searches.front().playerId);
            _searches.pop_front();
        } else {
            return;
        }
    }
}

std::vector<std::string> Matchmaker::TakeGroup() {
    std::vector<std::string> group;
    for (; !_searches.empty() && std::ssize(group) < _options.matchSize; _searches.pop_front()) {
        group.push_back(_searches.front().playerId);
    }
    return group;
}

// Takes two passes, because each message carries the full list of players and none can go out
// before the last one is entered.
void Matchmaker::StartMatch(const std::vector<std::string>& group, int roomPort) {
    MatchFound match{.Host = _roomHost, .Port = roomPort};
    std::vector<std::string> admitted;
    for (const std::string& playerId : group) {
        try {
            MatchFound::PlayerInfo info;
            _accounts.Update(playerId, [&](Player& player) {
                player.EnterMatch();
                info = {player.State().name, player.State().countryCode, player.State().xp};
            });
            // Reached only when the update succeeded. Both lists grow together, so if the second
            // of three players fails, the others get indexes 0 and 1.
            match.Players.push_back(info);
            admitted.push_back(playerId);
        } catch (const std::exception& fault) {
            Engine::Log::Error("Cannot enter a player into a match: {}", fault.what());
            TurnAway(playerId);
        }
    }
    for (const std::string& playerId : admitted) {
        _sessions.Push(playerId, protos::Routes::MatchFound, Engine::Json::ToText(match));
        ++match.PlayerIndex;
    }
}

void Matchmaker::TurnAway(const std::string& playerId) {
    _sessions.Push(playerId, protos::Routes::MatchTimeout, "{}");
}

}  // namespace Backend

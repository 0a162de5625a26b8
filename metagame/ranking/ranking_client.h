#pragma once

#include "engine/core/core.h"

namespace Platform::Http {
struct Request;
}

namespace Aerovant::Metagame::inline Ranking {

struct Member {
    std::string Name;
    int32_t Rank = 0;
    int32_t Score = 0;

    bool operator==(const Member&) const = default;
};

/// Reads and writes the leaderboard that starts afresh every UTC day, on the service that the settings file names.
/// A network error, an error status or an unreadable reply fails the task.
namespace RankingClient {

/// The name of today's board, by the device's clock.
std::string Leaderboard();
std::string BuildUri(std::string_view path);
void AddAuthorizationHeader(Platform::Http::Request& request);

/// The best 100.
Task<std::vector<Member>> GetTop();
Task<> SubmitScore(std::string id, std::string name, int32_t score);

}  // namespace RankingClient
}  // namespace Aerovant::Metagame::inline Ranking

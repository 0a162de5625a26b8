#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network {

struct PlayerInfo {
    std::string Name;
    std::string CountryCode;
    int64_t Xp = 0;
    JSON_FIELDS(Name, CountryCode, Xp)
};

/// The server's word that a room is waiting.
struct MatchFoundResponse {
    std::string Host;
    int32_t Port = 0;
    int32_t PlayerIndex = 0;
    std::vector<PlayerInfo> Players;
    JSON_FIELDS(Host, Port, PlayerIndex, Players)
};

/// All that the battle and matchmaking screens hand over to the match. The game's one is `WorldState<MatchData>()`.
struct MatchData {
    std::string host;  ///< of the relay room
    int32_t port = 0;
    int32_t teamSize = 0;
    int32_t playerIndex = 0;  ///< the local player's place in `players`
    std::vector<PlayerInfo> players;
    bool online = false;
    bool isAttackMode = false;  ///< the player's side in practice
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network

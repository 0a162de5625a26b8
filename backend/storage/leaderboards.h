#pragma once

#include "backend/storage/database.h"
#include "engine/core/json.h"

namespace Backend {

/// Named boards with one score for each player. Any thread may call.
class Leaderboards {
public:
    struct Member {
        std::string publicID;  ///< id:name
        int rank = 0;
        int score = 0;

        JSON_FIELDS(publicID, rank, score)
    };

    explicit Leaderboards(Database& database);

    /// Replaces the player's score and name on that board.
    void Submit(const std::string& board, const std::string& playerId, const std::string& name, int score);
    /// Highest first; of equal scores, the earlier. Pages count from 1.
    std::vector<Member> Top(const std::string& board, int page, int pageSize);

private:
    Database& _database;
};

}  // namespace Backend

/*
 * Keeps the scores in one table that the constructor creates and clears of old rows, that Submit
 * writes and that Top reads a page at a time, each in a transaction of its own.
 */
#include "backend/storage/leaderboards.h"

#include "backend/rules/account.h"

namespace Backend {
namespace {

/// A board lasts a day, so after a week nobody asks for it.
constexpr UnixMs Retention = 7 * 24 * 3600 * 1000;

}  // namespace

Leaderboards::Leaderboards(Database& database) : _database(database) {
    Transaction transaction(_database);
    transaction.Run(
        "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, account TEXT NOT NULL, name TEXT NOT NULL, "
        "score INTEGER NOT NULL, submitted INTEGER NOT NULL, PRIMARY KEY (board, account))");
    transaction.Run("CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, submitted)");
    transaction.Run("DELETE FROM scores WHERE submitted < ?", Now() - Retention);
    transaction.Commit();
}

void Leaderboards::Submit(const std::string& board, const std::string& playerId, const std::string& name, int score) {
    Transaction transaction(_database);
    // A lower score replaces a higher one too, and the new time puts the player behind those who
    // already had the same score.
    transaction.Run("REPLACE INTO scores VALUES (?, ?, ?, ?, ?)", board, playerId, name, score, Now());
    transaction.Commit();
}

std::vector<Leaderboards::Member> Leaderboards::Top(const std::string& board, int page, int pageSize) {
    int rank = (page - 1) * pageSize;
    const auto rows = Transaction(_database).Run(
        "SELECT account || ':' || name, score FROM scores WHERE board = ? "
        "ORDER BY score DESC, submitted LIMIT ? OFFSET ?",
        board, pageSize, rank);

    std::vector<Member> members;
    // `rank` starts as the number of rows skipped: page 3 of 10 skips 20, so its first member gets
    // 21. Equal scores still get different ranks.
    for (const auto& row : rows) members.push_back({row[0], ++rank, std::stoi(row[1])});
    return members;
}

}  // namespace Backend

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "metagame/protos/match_result.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network {

struct KeptMatchResult {
    protos::MatchResult result;
    bool isAnswered = false;   ///< the server has counted or refused it
    bool isScoreSent = false;  ///< the leaderboard has a score that counts it

    JSON_FIELDS(result, isAnswered, isScoreSent)
};

/// The results of online matches that the server has not answered, or whose score the leaderboard lacks, kept in a
/// file of the data folder so that neither a connection that is down nor a game that quits loses what a match paid.
/// Each is dropped once both are done.
///
/// Each change reads the file anew before it writes it, since the requestors of a session that has just ended may still
/// answer. A damaged file is set aside. One that cannot be read just now is never written over: what this run keeps
/// then stays in memory, and the file's results wait for a later run.
class KeptMatchResults {
public:
    static constexpr const char* FileName = "match-results.json";

    explicit KeptMatchResults(std::filesystem::path file);

    /// Those of that account, oldest first.
    std::vector<KeptMatchResult> Of(const std::string& privateId) const;

    void Keep(const protos::MatchResult& result);
    void MarkAnswered(const std::string& resultId);
    /// Every result of that account.
    void MarkScoreSent(const std::string& privateId);

private:
    /// False when the file cannot be read, or is damaged and cannot be set aside; then what is in memory stands.
    bool Load();
    void Change(const std::function<bool(KeptMatchResult&)>& change);
    void Save() const;

    std::filesystem::path _file;
    std::vector<KeptMatchResult> _results;
    bool _mayWrite = true;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network

/*
 * Holds match results in memory and mirrors them to a file. Keep() and Change() reload the list,
 * alter it and save it whole. Once a load fails, _mayWrite stays false for the life of the object,
 * which stops both reloads and writes.
 */
#include "metagame/match/kept_match_results.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network {
namespace {

struct StoredResults {
    std::vector<KeptMatchResult> results;

    JSON_FIELDS(results)
};

}  // namespace

KeptMatchResults::KeptMatchResults(std::filesystem::path file) : _file(std::move(file)) {
    _mayWrite = Load();
}

bool KeptMatchResults::Load() {
    using State = Engine::Files::Stored<StoredResults>::State;
    auto stored = Engine::Files::ReadStored<StoredResults>(
        _file, [](std::string_view text) { return Engine::Json::Parse<StoredResults>(text); });
    if (stored.state == State::Unreadable) {
        Engine::Log::Error("{}: the results of earlier matches wait for a later start", stored.failure);
        return false;
    }
    // Setting the damaged file aside frees its name for the next save; if that fails, the file
    // must not be written over.
    if (stored.state == State::Damaged) {
        try {
            Engine::Log::Error("{}, and is set aside as {}", stored.failure, Engine::Files::SetAside(_file).string());
        } catch (const std::system_error& stuck) {
            Engine::Log::Error("{}, and cannot be set aside: {}", stored.failure, stuck.what());
            return false;
        }
    }
    // When no value was read, the list becomes empty instead of keeping its old entries.
    _results = stored.value ? std::move(stored.value->results) : std::vector<KeptMatchResult>();
    return true;
}

std::vector<KeptMatchResult> KeptMatchResults::Of(const std::string& privateId) const {
    std::vector<KeptMatchResult> results;
    std::ranges::copy_if(_results, std::back_inserter(results),
                         [&](const KeptMatchResult& kept) { return kept.result.privateId == privateId; });
    return results;
}

void KeptMatchResults::Keep(const protos::MatchResult& result) {
    // Skipped after a failed load, since a later load that succeeds would replace results that
    // only memory holds.
    if (_mayWrite) _mayWrite = Load();
    _results.push_back({.result = result});
    Save();
}

void KeptMatchResults::MarkAnswered(const std::string& resultId) {
    Change([&](KeptMatchResult& kept) {
        // The exchange sets the flag and tells whether it was set before, so marking the same
        // result twice reports no change and causes no second write.
        return kept.result.resultId == resultId && !std::exchange(kept.isAnswered, true);
    });
}

void KeptMatchResults::MarkScoreSent(const std::string& privateId) {
    Change([&](KeptMatchResult& kept) {
        return kept.result.privateId == privateId && !std::exchange(kept.isScoreSent, true);
    });
}

void KeptMatchResults::Change(const std::function<bool(KeptMatchResult&)>& change) {
    if (_mayWrite) _mayWrite = Load();
    bool changed = false;
    // The call stands before the ||, so that an earlier change cannot keep later entries from
    // being visited.
    for (KeptMatchResult& kept : _results) changed = change(kept) || changed;
    if (!changed) return;
    std::erase_if(_results, [](const KeptMatchResult& kept) { return kept.isAnswered && kept.isScoreSent; });
    Save();
}

void KeptMatchResults::Save() const {
    if (!_mayWrite) {
        Engine::Log::Warning("The result of a match is kept only until the game ends: {} could not be read",
                             _file.string());
        return;
    }
    try {
        Engine::Files::WriteAtomically(_file, Engine::Json::ToText(StoredResults{_results}));
    } catch (const std::system_error& error) {  // such as a full disk; this run still has them
        Engine::Log::Error("The results of matches cannot be kept for a later start: {}", error.what());
    }
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network

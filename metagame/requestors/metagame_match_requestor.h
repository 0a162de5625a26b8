#pragma once

#include "engine/core/task.h"
#include "metagame/caches/metagame_energy_cache.h"
#include "metagame/caches/metagame_player_cache.h"
#include "metagame/match/kept_match_results.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Tells the server what happens in an online match.
///
/// What a match paid is never lost to a connection that is down or a game that quits: each result is kept in the data
/// folder until the server has answered it and the leaderboard has the score, and the next login to that account sends
/// what is missing. The server counts a result once, by its id, even when only its reply was lost.
class MetagameMatchRequestor final : public MetagameRequestor {
public:
    /// `keptResults` is the file of the results that still have to be sent.
    MetagameMatchRequestor(IMetagameClient& client, MetagamePlayerCache& playerCache, MetagameEnergyCache& energyCache,
                           const std::filesystem::path& keptResults)
        : MetagameRequestor(client), _playerCache(playerCache), _energyCache(energyCache), _kept(keptResults) {}

    /// The caller deducts the price when it succeeds.
    void InstantRespawn(Action success = {}, FailureCallback failure = {});
    /// A new rank also fills the tank. It also sends the player's new experience to the leaderboard.
    void EndMatch(bool hasWon, bool rankUp, int32_t xpGain, int32_t hardCurrencyGain, int32_t softCurrencyGain,
                  Action success = {}, FailureCallback failure = {});
    /// Right after a login, before anything shows the balances: sends the kept results of the player who is logged in
    /// that the server has not answered, and then the score. A result that counts now changes the caches as
    /// `EndMatch` did; one that the server had counted already, or refuses, changes nothing. It ends early, keeping
    /// the rest, when the server cannot be reached.
    Task<> SendKeptResults();

private:
    /// Whether the server has settled the result for good, by counting it or by refusing it as it will always.
    static bool IsAnswer(const std::string& code);
    void Count(const protos::MatchResult& result, bool rankUp);
    Task<> SubmitScore(std::string privateId, std::string name, int64_t xp);

    MetagamePlayerCache& _playerCache;
    MetagameEnergyCache& _energyCache;
    KeptMatchResults _kept;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

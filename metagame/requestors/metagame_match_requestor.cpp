/*
 * Reports finished matches to the server and keeps each result until it is settled. `EndMatch`
 * stores the result, counts it in the caches, and then sends it and the player's score; the reply
 * handlers mark it as answered. After a login, `SendKeptResults` takes up what is left, one result
 * at a time, and finishes with the score. Both paths use the same result id, the same `Count` and
 * the same test for what is an answer.
 */
#include "metagame/requestors/metagame_match_requestor.h"

#include "engine/core/json_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/ranking/ranking_client.h"
#include "metagame/session/metagame_client.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {
namespace {

namespace Routes = protos::Routes;

Json::Value BodyOf(const protos::MatchResult& result) {
    Json::Value body;
    Json::Write(body, result);
    return body;
}

/// The world's, unlike the requestor's methods, so that it still ends quietly when a new session has replaced the
/// requestor meanwhile.
Task<bool> TrySubmitScore(std::string privateId, std::string name, int32_t score) {
    // The leaderboard's task reports a failure by throwing. Turning that into `false` here lets
    // the callers go on without a handler of their own.
    try {
        const Task<> submitted = RankingClient::SubmitScore(std::move(privateId), std::move(name), score);
        co_await submitted;
        co_return true;
    } catch (const std::exception& error) {
        Log::Warning("The score could not be sent to the leaderboard, and is kept for the next login: {}",
                     error.what());
        co_return false;
    }
}

}  // namespace

void MetagameMatchRequestor::InstantRespawn(Action success, FailureCallback failure) {
    Send<protos::Response>(Routes::InstantRespawn, {}, std::move(success), std::move(failure));
}

void MetagameMatchRequestor::EndMatch(bool hasWon, bool rankUp, int32_t xpGain, int32_t hardCurrencyGain,
                                      int32_t softCurrencyGain, Action success, FailureCallback failure) {
    // The id is made once per match. The kept copy, the request, both handlers and any later
    // resend all carry it, so they refer to the same result.
    const protos::MatchResult result{.hasWon = hasWon,
                                     .privateId = _playerCache.PlayerId(),
                                     .xpGain = xpGain,
                                     .hardCurrencyGain = hardCurrencyGain,
                                     .softCurrencyGain = softCurrencyGain,
                                     .resultId = Random::Guid()};
    _kept.Keep(result);  // before anything is sent, so that a quit in between loses nothing
    // Has to come before `SubmitScore` below, which reads the experience that this raises: with
    // 900 and a gain of 50, the leaderboard is sent 950.
    Count(result, rankUp);

    // The id is copied because `result` ends with this call, while the reply may come later.
    // Marking comes before the caller's callback, so the result is settled whatever that callback
    // does.
    const auto answered = [this, id = result.resultId, success = std::move(success)] {
        _kept.MarkAnswered(id);
        if (success) success();
    };
    const auto failed = [this, id = result.resultId, failure = std::move(failure)](const std::string& code,
                                                                                   const ErrorMetadata& metadata) {
        // A refusal is final, so the result is marked as well; left unmarked, it would be sent
        // again after each login. Other errors leave it waiting.
        if (IsAnswer(code)) {
            _kept.MarkAnswered(id);
        } else {
            Log::Warning("The result of the match is kept, to be sent after the next login: {}", code);
        }
        if (failure) failure(code, metadata);
    };
    Send<protos::Response>(Routes::EndMatch, BodyOf(result), answered, failed);
    SubmitScore(result.privateId, _playerCache.Name(), _playerCache.XP());
}

Task<> MetagameMatchRequestor::SendKeptResults() {
    // A copy, because `_kept` is changed by `MarkAnswered` while the loop is still running.
    const std::vector<KeptMatchResult> kept = _kept.Of(_playerCache.PlayerId());
    if (kept.empty()) co_return;
    for (const KeptMatchResult& each : kept) {
        // An answered result can still be in the list because its score is missing. It must not be
        // sent again, but it does lead to the submission after the loop.
        if (each.isAnswered) continue;
        const protos::MatchResult& result = each.result;
        const auto sending = Client().Request<protos::Response>(Routes::EndMatch, BodyOf(result));
        const Outcome<protos::Response> outcome = co_await sending;
        if (!outcome.error) {
            Log::Info("The result of an earlier match has been counted now");
            // A kept result does not record whether it brought a promotion. So `Count` is told
            // `false`, and the rank before and after, compared as pointers, decides on the refill.
            const Data::Rank* const before = _playerCache.Rank();
            Count(result, false);
            if (_playerCache.Rank() != before) _energyCache.Refill();  // a promotion, as on the server
        } else if (IsAnswer(outcome.error->Code)) {
            Log::Info("The result of an earlier match was not counted again: {}", outcome.error->Msg);
        } else {
            Log::Warning("The results of earlier matches are kept for a later login: {} {}", outcome.error->Code,
                         outcome.error->Msg);
            // Stops at the first result without an answer. With three kept and the second failing,
            // the first stays marked, the second and third wait for a later login, and no score is
            // sent now.
            co_return;
        }
        _kept.MarkAnswered(result.resultId);
    }
    // Whatever became of the results, the leaderboard is to show what the account has.
    const auto submitting = SubmitScore(_playerCache.PlayerId(), _playerCache.Name(), _playerCache.XP());
    // Awaited here, unlike in `EndMatch`, so this task ends only after the attempt. A leaderboard
    // that fails does not make it fail.
    co_await submitting;
}

bool MetagameMatchRequestor::IsAnswer(const std::string& code) {
    using namespace MetagameClientErrors;
    // Any other code leaves open whether the server has the result, so it stays due.
    return code == Malformed || code == Forbidden || code == Conflict;
}

void MetagameMatchRequestor::Count(const protos::MatchResult& result, bool rankUp) {
    // Experience, both currencies and the battle are changed in one transaction, with one
    // notification at the end.
    _playerCache.StartTransaction();
    _playerCache.AddXP(result.xpGain);
    _playerCache.AddHardCurrency(result.hardCurrencyGain);
    _playerCache.AddSoftCurrency(result.softCurrencyGain);
    _playerCache.AddBattle(result.hasWon);
    _playerCache.CommitAndNotify();
    if (rankUp) _energyCache.Refill();
}

// Not awaited at the end of a match: a leaderboard out of reach costs the match nothing, and is no error of the game's.
Task<> MetagameMatchRequestor::SubmitScore(std::string privateId, std::string name, int64_t xp) {
    // `privateId` is copied rather than moved because it is needed again after the wait.
    const Task<bool> submitting = TrySubmitScore(privateId, std::move(name), static_cast<int32_t>(xp));
    // Marked by player and not by result id: the score is the total experience, so one success
    // also covers that player's earlier matches.
    if (co_await submitting) _kept.MarkScoreSent(privateId);
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

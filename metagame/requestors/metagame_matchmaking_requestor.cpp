/*
 * Runs the search for a match. Once the server accepts a search, two routes are subscribed, one
 * for a match and one for a timeout; whichever reports first removes both and raises its event. An
 * accepted cancellation removes both without raising either.
 */
#include "metagame/requestors/metagame_matchmaking_requestor.h"

#include "engine/core/json_library.h"
#include "metagame/protos/routes.h"
#include "metagame/session/metagame_client.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

namespace Routes = protos::Routes;

void MetagameMatchmakingRequestor::FindMatch(ReplyCallback success, FailureCallback failure) {
    const auto searching = [this, success = std::move(success)](const Json::Value& reply) {
        // A search that a lost connection cut short has left its handlers, which would report the match twice.
        UnsubscribeFromRoutes();
        // Subscribed only after the server has accepted, and before the caller is told, so the
        // handlers are in place when `success` runs.
        SubscribeToFoundMatchRoute();
        SubscribeToFoundMatchTimeout();
        if (success) success(reply);
    };
    Request<Json::Value>(Routes::FindMatch, Json::Value::object(), searching, std::move(failure));
}

void MetagameMatchmakingRequestor::CancelMatch(ReplyCallback success, FailureCallback failure) {
    // The handlers go only when the server confirms. Dropping them with the request would lose a
    // match found in the meantime.
    const auto cancelled = [this, success = std::move(success)](const Json::Value& reply) {
        UnsubscribeFromRoutes();
        if (success) success(reply);
    };
    Request<Json::Value>(Routes::CancelMatchmaking, Json::Value::object(), cancelled, std::move(failure));
}

void MetagameMatchmakingRequestor::SubscribeToFoundMatchRoute() {
    const auto found = [this](const MatchFoundResponse& match) {
        Log::Info("MatchFound");
        // Comes before the event, so that if an observer starts a new search, its subscriptions
        // are not removed afterwards.
        UnsubscribeFromRoutes();
        OnMatchFindSuccess(match);
    };
    Client().Subscribe<MatchFoundResponse>(Routes::MatchFound, Bind(this, found));
}

void MetagameMatchmakingRequestor::SubscribeToFoundMatchTimeout() {
    const auto timedOut = [this](const Json::Value& data) {
        Log::Info("Match timeout");
        UnsubscribeFromRoutes();
        OnMatchFindFail("", data);
    };
    Client().Subscribe<Json::Value>(Routes::MatchTimeout, Bind(this, timedOut));
}

// Also runs when nothing is subscribed, as on the first search, so `Unsubscribe` has to accept a
// route without a handler.
void MetagameMatchmakingRequestor::UnsubscribeFromRoutes() {
    Client().Unsubscribe(Routes::MatchFound);
    Client().Unsubscribe(Routes::MatchTimeout);
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

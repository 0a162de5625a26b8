#pragma once

#include "metagame/match/match_data.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Searches for an online match. A search that the server has accepted ends in one of the two events, or is cancelled.
class MetagameMatchmakingRequestor final : public MetagameRequestor {
public:
    explicit MetagameMatchmakingRequestor(IMetagameClient& client) : MetagameRequestor(client) {}

    void FindMatch(ReplyCallback success = {}, FailureCallback failure = {});
    /// When it fails, the search goes on.
    void CancelMatch(ReplyCallback success = {}, FailureCallback failure = {});

    Event<const MatchFoundResponse&> OnMatchFindSuccess;
    /// The search timed out: an empty reason, and what the server sent.
    Event<const std::string&, const Json::Value&> OnMatchFindFail;

private:
    void SubscribeToFoundMatchRoute();
    void SubscribeToFoundMatchTimeout();
    void UnsubscribeFromRoutes();
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

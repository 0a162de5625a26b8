/*
 * Declares the edits to the player's own profile, which go to the cache and to the server in one
 * call.
 */
#pragma once

#include "metagame/caches/metagame_player_cache.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Changes the player's profile.
class MetagamePlayerRequestor final : public MetagameRequestor {
public:
    // Stores a reference to the cache, which must outlive this object.
    MetagamePlayerRequestor(IMetagameClient& client, MetagamePlayerCache& playerCache)
        : MetagameRequestor(client), _playerCache(playerCache) {}

    /// Undone when it fails.
    void ChangeName(const std::string& name, Action success = {}, FailureCallback failure = {});
    // The code is passed on as given, without a check here.
    void ChangeFlag(const std::string& countryCode, Action success = {}, FailureCallback failure = {});
    // Ends without a request or a callback when the cache does not accept the step.
    void CompleteOnboardingStep(const std::string& stepName, Action success = {}, FailureCallback failure = {});
    /// For development, like the next two.
    void ChangeXP(int64_t xp, Action success = {}, FailureCallback failure = {});
    // Takes the new balance, not a difference.
    void ChangeHardCurrency(int64_t hardCurrency, Action success = {}, FailureCallback failure = {});
    // Takes the new balance too; 0 empties it.
    void ChangeSoftCurrency(int64_t softCurrency, Action success = {}, FailureCallback failure = {});

private:
    // Not owned. Methods read and write it before their request goes out.
    MetagamePlayerCache& _playerCache;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

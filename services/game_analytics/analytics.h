#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "services/core/parameters.h"

namespace Aerovant::Metagame {
inline namespace MetagameRemoteConfig {
class RemoteConfigCollection;
}
inline namespace MetagameVelora {
inline namespace Network {
struct MatchFoundResponse;
inline namespace Cache {
class MetagameCacheCollection;
}
}  // namespace Network
}  // namespace MetagameVelora
}  // namespace Aerovant::Metagame

namespace Aerovant::DataRetrieval {

/// The game's analytics events. Each carries the player's id once that is known, and is dropped where there is no
/// analytics module.
class Analytics {
public:
    /// Points the shared instance at the session's state; again after every login.
    static void Initialize(Metagame::MetagameCacheCollection& caches, const Metagame::RemoteConfigCollection& configs);
    static Analytics& Instance();

    void SendDeviceSettings();
    /// Needs a player who is logged in.
    void SendPlayerStatus();

    void RequestedOnlineMatch();
    /// `mode` and `team` are "attack" or "defend".
    void RequestedPracticeMatch(const std::string& mode);
    void MatchFound(const std::string& interactionId, const Metagame::MatchFoundResponse& response);
    void MatchmakingError(const std::string& interactionId, const std::string& code);
    void MatchmakingCancelled(const std::string& interactionId);
    void MatchStarted(const std::string& interactionId, bool isOnline, const std::string& team);
    void PlayerDisconnectedDuringMatch(const std::string& interactionId);
    void MatchResults(const std::string& interactionId, bool isOnline, const std::string& team, bool hasWon,
                      int playerScore, bool didFirstKill, int jetsDestroyed, int deaths, int targetsDestroyed,
                      int maxStreak, int assists);
    void OnboardingStepCompleted(const std::string& stepName);

    void LogEvent(const std::string& eventId, Orlo::TextMap parameters = {}, bool oneTime = false);

private:
    Engine::Ref<Metagame::MetagameCacheCollection> _cacheCollection;  // ends with its session
    const Metagame::RemoteConfigCollection* _configCollection = nullptr;
};

}  // namespace Aerovant::DataRetrieval

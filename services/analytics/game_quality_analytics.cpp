/*
 * Measures spans of time by name and sends a finished one to Analytics as an event of that name.
 * Stopping takes the stored start out of the map, so one start yields at most one event.
 */
#include "services/analytics/game_quality_analytics.h"

#include "services/analytics/analytics.h"

namespace Orlo::Modules {

void GameQualityAnalytics::Initialize() {
    // Without this guard, a second call after the start-up timer had ended would start it again.
    if (_initialized) return;
    Analytics::Initialize();
    _initialized = true;
    StartTimer(StartupEventName);
}

void GameQualityAnalytics::StartMatchmaking() {
    StartTimer(MatchmakeSuccessEventName);
    StartTimer(MatchmakeCancelEventName);
}

void GameQualityAnalytics::Created() {
    Managed::Created();
    Initialize();
}

void GameQualityAnalytics::StartTimer(const std::string& timerId) {
    _stopWatches.try_emplace(timerId, Engine::Time::Unscaled());
}

void GameQualityAnalytics::StopTimer(const std::string& timerId, bool sendAnalytics) {
    const auto timer = _stopWatches.extract(timerId);
    if (!timer || !sendAnalytics) return;
    // A timer started at 12.5 and stopped at 14.0 seconds reports 1500.
    const auto milliseconds = static_cast<int64_t>((Engine::Time::Unscaled() - timer.mapped()) * 1000);
    Analytics::SendEvent(timerId, {{"elapsedTime", std::to_string(milliseconds)}});
}

// Both timers started together, so each must end here; only the one that matches the outcome is
// sent.
void GameQualityAnalytics::StopMatchmaking(bool succeeded) {
    StopTimer(MatchmakeSuccessEventName, succeeded);
    StopTimer(MatchmakeCancelEventName, !succeeded);
}

}  // namespace Orlo::Modules

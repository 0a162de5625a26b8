#pragma once

#include "services/core/singleton.h"

namespace Orlo::Modules {

/// Times start-up, matchmaking and loading, and reports each as an analytics event. Starting a timer that runs, or
/// ending one that does not, changes nothing.
class GameQualityAnalytics : public AutoCreateManager<GameQualityAnalytics> {
public:
    static constexpr const char* EventPrefix = "OrloMonitor_";
    static constexpr const char* StartupEventName = "OrloMonitor_Startup";
    static constexpr const char* MatchmakeSuccessEventName = "OrloMonitor_MatchmakeSuccess";
    static constexpr const char* MatchmakeCancelEventName = "OrloMonitor_MatchmakeCancel";
    static constexpr const char* GameLoadEventName = "OrloMonitor_GameLoad";

    static GameQualityAnalytics* getInstance() { return Instance(); }

    /// Starts the start-up timer, once.
    void Initialize();

    void EndStartupLoading() { StopTimer(StartupEventName, true); }
    void StartMatchmaking();
    void EndMatchmaking() { StopMatchmaking(true); }
    void CancelMatchmaking() { StopMatchmaking(false); }
    void StartGameLoading() { StartTimer(GameLoadEventName); }
    void EndGameLoading() { StopTimer(GameLoadEventName, true); }
    void StartCustomMetric(const std::string& metricId) { StartTimer(EventPrefix + metricId); }
    void EndCustomMetric(const std::string& metricId) { StopTimer(EventPrefix + metricId, true); }
    void CancelCustomMetric(const std::string& metricId) { StopTimer(EventPrefix + metricId, false); }

    void Created() override;

private:
    void StartTimer(const std::string& timerId);
    void StopTimer(const std::string& timerId, bool sendAnalytics);
    void StopMatchmaking(bool succeeded);

    std::map<std::string, double> _stopWatches;  // the unscaled time at which each started
    bool _initialized = false;
};

}  // namespace Orlo::Modules

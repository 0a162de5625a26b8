/*
 * Starts the crash reporting SDK and ties its analytics and crash reports to a player. Initialize
 * is a coroutine that waits for the dependency check, and AppDelegate goes on to start the game
 * without awaiting it.
 */
#include "app/shell/crash_reporting_manager.h"

#include "platform/stand_ins/crash_reporting_sdk.h"

namespace Aerovant::Core {

using Platform::CrashReportingSdk;

Task<> CrashReportingManager::Initialize() {
    CrashReportingSdk& sdk = CrashReportingSdk::Get();
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetCrashCollectionEnabled(true);

    const CrashReportingSdk::DependencyStatus status = co_await sdk.CheckAndFixDependencies();
    // A failed check is only logged: the task carries no result, so the caller cannot learn of it
    // from there.
    if (status != CrashReportingSdk::DependencyStatus::Available) {
        Log::Error("Crash reporting cannot start: {}", ToString(status));
        co_return;
    }
    sdk.FetchDefaultInstance();
    Log::Info("Crash reporting has started");
}

void CrashReportingManager::SetPlayerId(const std::string& id) {
    CrashReportingSdk::Get().SetAnalyticsUserId(id);
    CrashReportingSdk::Get().SetCrashUserId(id);
}

}  // namespace Aerovant::Core

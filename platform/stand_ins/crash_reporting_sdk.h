#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "platform/stand_ins/journal.h"

namespace Platform {

/// Stands in for the crash-reporting and analytics SDK. Once its application exists it notes the session and every
/// logged error in the journal "crash-reports", each as far as its collection is on. While crash collection is on, a
/// crash leaves a report in the data folder's "crashes" (see `CrashHandler`), and the next start names it in the log
/// and in the journal.
///
/// For checking the reports, AEROVANT_CRASH makes the game crash on purpose once a report would name its user:
/// "segv" on the world's worker thread, "abort" or "stack" (an overflow) on the main thread.
class CrashReportingSdk {
public:
    enum class DependencyStatus { Available, UnavailablePermission };

    static CrashReportingSdk& Get();

    void SetAnalyticsCollectionEnabled(bool enabled) { _collectsAnalytics = enabled; }
    void SetCrashCollectionEnabled(bool enabled);
    void SetAnalyticsUserId(std::string id);
    void SetCrashUserId(std::string id);

    /// All that this SDK depends on is a data folder that it can write to.
    Engine::Task<DependencyStatus> CheckAndFixDependencies();
    /// Makes the default application unless it exists, which starts the reports.
    void FetchDefaultInstance();

private:
    void Report(std::string_view error);
    void UpdateCrashHandler();
    void CrashIfAsked() const;

    Journal _journal{"crash-reports"};
    bool _collectsAnalytics = false;
    std::atomic<bool> _collectsCrashes = false;
    bool _handlesCrashes = false;
    std::mutex _mutex;
    std::string _crashUserId;  // read on whichever thread logs
    std::optional<Engine::Log::Listener> _listener;
};

std::string_view ToString(CrashReportingSdk::DependencyStatus status);

}  // namespace Platform

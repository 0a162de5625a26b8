#include "platform/stand_ins/crash_reporting_sdk.h"

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/background.h"
#include "engine/core/world.h"

namespace Platform {

CrashReportingSdk& CrashReportingSdk::Get() {
    return Engine::WorldState<CrashReportingSdk>();
}

void CrashReportingSdk::SetAnalyticsUserId(std::string id) {
    if (_collectsAnalytics) _journal.Append("user", {{"userId", std::move(id)}});
}

void CrashReportingSdk::SetCrashUserId(std::string id) {
    const std::lock_guard lock(_mutex);
    _crashUserId = std::move(id);
}

Engine::Task<CrashReportingSdk::DependencyStatus> CrashReportingSdk::CheckAndFixDependencies() {
    return Engine::RunInBackground([folder = Engine::Application::Get().DataFolder()] {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        return access(folder.c_str(), W_OK) == 0 ? DependencyStatus::Available
                                                 : DependencyStatus::UnavailablePermission;
    });
}

void CrashReportingSdk::FetchDefaultInstance() {
    if (_listener) return;
    if (_collectsAnalytics) _journal.Append("session");
    _listener.emplace([this](Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Error && _collectsCrashes) Report(text);
    });
}

void CrashReportingSdk::Report(std::string_view error) {
    const std::lock_guard lock(_mutex);
    _journal.Append("error", {{"userId", _crashUserId}, {"text", std::string(error)}});
}

std::string_view ToString(CrashReportingSdk::DependencyStatus status) {
    return status == CrashReportingSdk::DependencyStatus::Available ? "Available" : "UnavailablePermission";
}

}  // namespace Platform

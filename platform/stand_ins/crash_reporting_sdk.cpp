/*
 * Keeps a journal of the session, the analytics user and logged errors, and turns the process-wide
 * crash handler on and off. The collection flags and user ids may be set at any time, but crash
 * handling begins only once `FetchDefaultInstance` has made the log listener. From then on
 * `UpdateCrashHandler` brings the handler in line with the flag. `_mutex` guards the crash user
 * id, which the listener reads on the thread that logs.
 */
#include "platform/stand_ins/crash_reporting_sdk.h"

#include <cstdlib>

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/background.h"
#include "engine/core/world.h"
#include "platform/stand_ins/crash_handler.h"

namespace Platform {

CrashReportingSdk& CrashReportingSdk::Get() {
    return Engine::WorldState<CrashReportingSdk>();
}

void CrashReportingSdk::SetAnalyticsUserId(std::string id) {
    // An id set while analytics is off is dropped, not kept for later.
    if (_collectsAnalytics) _journal.Append("user", {{"userId", std::move(id)}});
}

void CrashReportingSdk::SetCrashCollectionEnabled(bool enabled) {
    _collectsCrashes = enabled;
    // Before the listener exists the flag is only stored, and `FetchDefaultInstance` applies it.
    if (_listener) UpdateCrashHandler();
}

void CrashReportingSdk::SetCrashUserId(std::string id) {
    {
        const std::lock_guard lock(_mutex);
        _crashUserId = std::move(id);
        if (_handlesCrashes) CrashHandler::SetUserId(_crashUserId);
    }
    CrashIfAsked();
}

Engine::Task<CrashReportingSdk::DependencyStatus> CrashReportingSdk::CheckAndFixDependencies() {
    return Engine::RunInBackground([folder = Engine::Application::Get().DataFolder()] {
        // A failure here needs no handling of its own: if the folder is still missing, `access`
        // fails too and the answer is `UnavailablePermission`.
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
    UpdateCrashHandler();
}

void CrashReportingSdk::UpdateCrashHandler() {
    if (!_collectsCrashes) {
        // The exchange lets `Uninstall` run only after an `Install` of ours, however often
        // collection is turned off.
        if (std::exchange(_handlesCrashes, false)) CrashHandler::Uninstall();
        return;
    }
    const std::filesystem::path& folder = Engine::Application::Get().DataFolder();
    if (_handlesCrashes || folder.empty()) return;
    for (const std::filesystem::path& report : CrashHandler::TakeUnseenReports(folder)) {
        Engine::Log::Warning("An earlier run crashed. Its report is {}", report.string());
        _journal.Append("crash", {{"report", report.filename().string()}});
    }
    CrashHandler::Install(folder);
    {
        // Setting the flag and passing the id under one lock means that an id set meanwhile on
        // another thread isn't lost: it is either stored before and passed here, or
        // `SetCrashUserId` finds the flag set and passes it.
        const std::lock_guard lock(_mutex);
        _handlesCrashes = true;
        CrashHandler::SetUserId(_crashUserId);
    }
    CrashIfAsked();
}

namespace {

// Volatile, so that the compiler sees neither the bad address nor the end of the recursion.
volatile uintptr_t unmapped = 16;
volatile bool deeper = true;

[[gnu::noinline]] int OverflowTheStack(int depth) {
    volatile char frame[1024];  // NOLINT: a plain array, since std::array's members drop the volatile
    frame[0] = static_cast<char>(depth);
    // Adding `frame[0]` after the call keeps each frame in use, so every level takes at least 1024
    // bytes: 8 MiB of stack is gone within 8192 levels.
    return deeper ? OverflowTheStack(depth + 1) + frame[0] : 0;
}

}  // namespace

void CrashReportingSdk::CrashIfAsked() const {
    const char* const kind = std::getenv("AEROVANT_CRASH");
    if (!kind || !_handlesCrashes || _crashUserId.empty()) return;
    const std::string_view asked = kind;
    if (asked == "segv") {
        Engine::RunInBackground([] { *reinterpret_cast<volatile int*>(unmapped) = 1; });
    } else if (asked == "abort") {
        std::abort();
    } else if (asked == "stack") {
        OverflowTheStack(0);
    }
}

void CrashReportingSdk::Report(std::string_view error) {
    const std::lock_guard lock(_mutex);
    _journal.Append("error", {{"userId", _crashUserId}, {"text", std::string(error)}});
}

std::string_view ToString(CrashReportingSdk::DependencyStatus status) {
    return status == CrashReportingSdk::DependencyStatus::Available ? "Available" : "UnavailablePermission";
}

}  // namespace Platform

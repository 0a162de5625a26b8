/*
 * Sync asks the address for the time, turns the answer into a date and then calls OnReady. A
 * failed request or an answer that gives no date ends in DownloadFailed, which logs a warning and
 * leaves the clock not ready.
 */
#include "services/clock/http_clock.h"

#include "engine/core/log.h"
#include "platform/http.h"
#include "platform/text.h"
#include "services/clock/date_time_extensions.h"

namespace Orlo::Core::Ntp {

Engine::Routine HTTPClock::Sync() {
    _isReady = false;
    if (_serverUrl.empty()) co_return;

    const Platform::Http::Request request{.url = _serverUrl};
    const Platform::Http::Response response = co_await Platform::Http::Send(request);
    if (!response.error.empty()) co_return DownloadFailed(response.error);

    const std::optional<int64_t> seconds = Platform::Text::ParseInteger(response.body);
    const auto time = seconds ? DateTimeExtensions::TryFromEpoch(*seconds) : std::nullopt;
    if (!time) co_return DownloadFailed("failed to parse text to date " + response.body);

    // Both fields are set before the call, so a handler of OnReady already sees Ready and the new
    // time.
    _serverTime = *time;
    _isReady = true;
    if (OnReady) OnReady();
}

void HTTPClock::DownloadFailed(std::string_view error) {
    Engine::Log::Warning("Core: error while getting remote clock: {}", error);
}

}  // namespace Orlo::Core::Ntp

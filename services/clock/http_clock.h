#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace Orlo::Core::Ntp {

/// A one-shot client of a service that answers with the Unix time in seconds.
class HTTPClock {
public:
    explicit HTTPClock(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}

    /// Without an address it does nothing. The clock must outlive the routine.
    Engine::Routine Sync();

    /// Whether a time has been read since the last `Sync`.
    bool Ready() const { return _isReady; }
    Engine::DateTime ServerTime() const { return _serverTime; }

    Engine::Action OnReady;

private:
    static void DownloadFailed(std::string_view error);

    std::string _serverUrl;
    Engine::DateTime _serverTime;
    bool _isReady = false;
};

}  // namespace Orlo::Core::Ntp

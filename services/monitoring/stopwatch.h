#pragma once

#include "services/clock/app_date_time.h"

namespace Orlo::Modules {

/// Measures the "duration" of a monitor event on the application's clock.
class Stopwatch {
public:
    std::string MillisecondsText() const {
        return std::to_string((AppDateTime::UtcNow() - _start) / std::chrono::milliseconds(1));
    }

private:
    Engine::DateTime _start = AppDateTime::UtcNow();
};

}  // namespace Orlo::Modules

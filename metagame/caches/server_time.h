#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// About 126 years: two of these still add up within a `DateTime`.
inline constexpr int64_t MaxServerSeconds = 4'000'000'000;

inline Engine::TimeSpan ServerDuration(int64_t seconds) {
    return std::chrono::seconds(std::clamp(seconds, -MaxServerSeconds, MaxServerSeconds));
}

inline Engine::DateTime ServerInstant(int64_t unixSeconds) {
    return Engine::DateTime(ServerDuration(unixSeconds));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

/*
 * Computes randomised waits between retries that double up to a maximum.
 */
#include "metagame/session/network_utils.h"

#include "engine/core/random.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::NetworkUtils {

int32_t CalculateRetryBackoffInMs(int32_t retry, int32_t delay, int32_t maxDelay) {
    // The 64-bit type and the cap of 31 shifts rule out overflow. Retry 3 with delay 1000 and
    // maximum 5000 doubles to 4000, so the wait is 2000 to 4000.
    const int64_t doubled = int64_t{delay} << (std::clamp(retry, 1, 32) - 1);
    const int64_t half = std::min<int64_t>(doubled, maxDelay) / 2;
    return static_cast<int32_t>(half + std::ceil(double{Engine::Random::Value()} * half));
}

float CalculateRetryBackoff(int32_t retry, float delay, float maxDelay) {
    return CalculateRetryBackoffInMs(retry, std::lrint(delay * 1000), std::lrint(maxDelay * 1000)) / 1000.f;
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::NetworkUtils

#pragma once

#include <cstdint>

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::NetworkUtils {

/// A random wait in the upper half of `delay`, which doubles with each retry from the first up to `maxDelay`.
int32_t CalculateRetryBackoffInMs(int32_t retry, int32_t delay, int32_t maxDelay);
/// The same in seconds.
float CalculateRetryBackoff(int32_t retry, float delay, float maxDelay);

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::NetworkUtils

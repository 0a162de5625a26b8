/*
 * Builds the delays on one millisecond wait, after which an optional callback runs; a separate
 * loop polls a predicate between waits.
 */
#include "app/data/utils/async_utils.h"

namespace Aerovant::Utils::AsyncUtils {

Task<> Delay(float delayInSecs) {
    return DelayAction(nullptr, delayInSecs);
}

Task<> DelayAction(Action callback, float delayInSecs) {
    return DelayActionMillis(std::move(callback), static_cast<int>(std::lrint(delayInSecs * 1000)));  // halves to even
}

Task<> DelayActionMillis(Action callback, int delayInMillisecs) {
    // A delay that rounds to zero, such as 0.0004 s, or a negative one skips the wait.
    if (delayInMillisecs > 0) co_await WaitUnscaledSeconds(delayInMillisecs / 1000.0);
    if (callback) callback();
}

Task<> WaitUntil(std::function<bool()> predicate, int interval) {
    while (!predicate()) co_await WaitUnscaledSeconds(interval / 1000.0);
}

}  // namespace Aerovant::Utils::AsyncUtils

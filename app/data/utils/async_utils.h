#pragma once

#include "engine/core/core.h"

/// Waits in unscaled time. An error of a callback or predicate fails the returned task. They outlast their caller, so
/// guard callbacks with `Bind`.
namespace Aerovant::Utils::AsyncUtils {

Task<> Delay(float delayInSecs);
Task<> DelayAction(Action callback, float delayInSecs);
Task<> DelayActionMillis(Action callback, int delayInMillisecs);
/// Asks at once, and then every `interval` milliseconds.
Task<> WaitUntil(std::function<bool()> predicate, int interval);

}  // namespace Aerovant::Utils::AsyncUtils

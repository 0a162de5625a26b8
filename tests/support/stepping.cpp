#include "tests/support/stepping.h"

#include <cmath>
#include <thread>

#include "engine/core/world.h"

namespace Testing {

using Engine::World;

void Step(int frames) {
    for (int i = 0; i < frames; ++i) World::Current().Step(FrameSeconds);
}

void StepFor(double seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool StepUntil(const std::function<bool()>& condition, double gameSeconds) {
    for (double elapsed = 0; !condition(); elapsed += FrameSeconds) {
        if (elapsed >= gameSeconds) return false;
        Step();
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& condition, double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + Engine::FromSeconds(realSeconds);
    for (Clock::time_point last = Clock::now(); !condition();) {
        if (last > deadline) return false;
        std::this_thread::sleep_until(last + std::chrono::milliseconds(4));
        const Clock::time_point now = Clock::now();
        const double seconds = Engine::ToSeconds(now - std::exchange(last, now));
        if (World::HasCurrent()) World::Current().Step(seconds);
    }
    return true;
}

}  // namespace Testing

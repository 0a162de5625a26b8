#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

using DateTime = std::chrono::system_clock::time_point;  ///< UTC
using TimeSpan = std::chrono::system_clock::duration;

inline TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

inline double ToSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// The current world's clocks, in seconds. They move only between frames.
namespace Time {

inline constexpr float FixedDelta = 0.02f;

/// Scaled time since the world began. Inside a fixed step it is that step's time.
double Now();
/// The frame's scaled length, or `FixedDelta` inside a fixed step.
float Delta();
double Unscaled();
float UnscaledDelta();
float Scale();
void SetScale(float scale);
uint64_t Frame();
/// What the device's clock says. The player can set it, so game timers do not trust it.
DateTime DeviceUtcNow();

}  // namespace Time
}  // namespace Engine

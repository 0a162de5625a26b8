#pragma once

#include <functional>

// Each of these steps the current world.
namespace Testing {

inline constexpr double FrameSeconds = 1.0 / 60;

void Step(int frames = 1);
/// As fast as it will go.
void StepFor(double seconds);
/// As fast as it will go, for at most that much game time. Returns whether the condition came to hold.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double gameSeconds = 30);
/// In real time, for conditions that depend on other threads or processes.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double realSeconds = 30);

}  // namespace Testing

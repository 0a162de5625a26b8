#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

/// A world's count of frames, fixed steps and seconds. Game code reads it through `Time`.
struct FrameClock {
    static constexpr double Step = 0.02;
    /// After a long stall the game slows down instead of running ever more fixed steps to catch up.
    static constexpr double LongestFrame = 1.0 / 3;

    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    uint64_t frame = 0;
    uint64_t lastDrawnFrame = 0;
    uint64_t fixedSteps = 0;
    bool isInFixedStep = false;

    void BeginFrame(double seconds) {
        const double scaled = std::min(seconds, LongestFrame) * scale;
        ++frame;
        time += scaled;
        unscaledTime += seconds;
        delta = static_cast<float>(scaled);
        unscaledDelta = static_cast<float>(seconds);
    }

    double FixedTime() const { return static_cast<double>(fixedSteps) * Step; }
    bool IsFixedStepDue() const { return scale > 0 && time - FixedTime() >= Step - 1e-6; }
    /// How far the frame lies between the last fixed step and the next.
    float StepFraction() const { return static_cast<float>(std::clamp((time - FixedTime()) / Step, 0.0, 1.0)); }
};

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// One tone or noise of a sound. Times are seconds.
struct Voice {
    enum class Wave { Sine, Square, Noise };

    Wave wave = Wave::Sine;
    /// The pitch, or the cut-off of a noise, glides from the one to the other.
    float startHertz = 440;
    float endHertz = 440;
    float start = 0;
    float length = 0.1f;
    float volume = 0.5f;
    float decay = 0;  ///< how fast it dies away, per second
};

/// A synthesised sound. It never changes, so every world may share one.
struct Sound {
    static constexpr int SampleRate = 44100;

    float length = 0;
    std::vector<Voice> voices;

    /// Mono, within -1..1.
    std::vector<float> Synthesize() const;
};

using SharedSound = std::shared_ptr<const Sound>;

}  // namespace Engine

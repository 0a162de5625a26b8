/*
 * Renders a sound's voices into one buffer. `Synthesize` gives `AddVoice` the part of the buffer
 * from the voice's start onward, each voice is added to what is there, and a final tanh bends the
 * sum into range.
 */
#include "engine/audio/sound.h"

#include <random>
#include <span>

#include "engine/core/math.h"

namespace Engine {
namespace {

/// Each voice fades in and out for this long, or it would click.
constexpr float EdgeSeconds = 0.004f;

void AddVoice(const Voice& voice, std::span<float> samples) {
    // Seeded alike each time, so a voice always gives the same noise.
    std::minstd_rand random;
    std::uniform_real_distribution<float> noise(-1, 1);
    float phase = 0, low = 0, lower = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / Sound::SampleRate;
        if (time >= voice.length) break;
        // Glides by equal ratios: from 400 to 100 it passes 200 halfway. Both ends must be above
        // 0.
        const float hertz = voice.startHertz * std::pow(voice.endHertz / voice.startHertz, time / voice.length);
        const float step = 2 * Pi * hertz / Sound::SampleRate;
        // Summed step by step, so the wave stays unbroken while the pitch glides.
        phase = Repeat(phase + step, 2 * Pi);

        float value = std::sin(phase);
        if (voice.wave == Voice::Wave::Square) value = std::tanh(value * 4);
        if (voice.wave == Voice::Wave::Noise) {
            const float share = std::min(step, 1.f);
            low += (noise(random) - low) * share;
            lower += (low - lower) * share;
            value = lower * 2 / std::sqrt(share);  // about as loud at every cut-off
        }
        const float edge = Clamp01(std::min(time, voice.length - time) / EdgeSeconds);
        samples[i] += value * voice.volume * edge * std::exp(-voice.decay * time);
    }
}

}  // namespace

std::vector<float> Sound::Synthesize() const {
    std::vector<float> samples(static_cast<size_t>(length * SampleRate));
    for (const Voice& voice : voices) {
        // A voice that starts beyond the end gets an empty span.
        const size_t first = std::min(static_cast<size_t>(voice.start * SampleRate), samples.size());
        AddVoice(voice, std::span(samples).subspan(first));
    }
    for (float& sample : samples) sample = std::tanh(sample);
    return samples;
}

}  // namespace Engine

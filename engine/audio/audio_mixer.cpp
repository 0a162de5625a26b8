/*
 * Adds up the playing sources, each scaled for the left and right ear by `Gains`. A sound is
 * synthesised when a source first needs it and kept from then on; each source holds its own read
 * position between calls.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace Engine {
namespace {

// For example, at volume 1 and a full-volume distance of 10, a source 20 away directly to the
// right has a pan of 0.7 and a nearness of 0.5, which gives (0.15, 0.5).
Vec2 Gains(const AudioSource& source, const Transform& listener) {
    if (source.fullVolumeDistance <= 0) return Vec2(source.volume);
    const Vec3 offset = Inverse(listener.rotation) * (source.Owner().Position() - listener.position);
    const float pan = Normalized(offset).x * 0.7f;
    const float nearness = source.fullVolumeDistance / std::max(Length(offset), source.fullVolumeDistance);
    return glm::min(Vec2(1 - pan, 1 + pan), 1.f) * (source.volume * nearness);
}

}  // namespace

std::vector<Vec2> AudioMixer::Mix(size_t sampleCount, const Transform& listener) {
    std::vector<Vec2> mixed(sampleCount);
    for (AudioSource* source : AudioSource::AllLive()) {
        if (!source->IsPlaying()) continue;
        const auto [entry, isNew] = _synthesized.try_emplace(source->sound);
        if (isNew) entry->second = source->sound->Synthesize();
        const std::vector<float>& samples = entry->second;

        const Vec2 gains = Gains(*source, listener);
        size_t& next = source->_mixedSamples;
        for (Vec2& out : mixed) {
            // An empty sound still ends at the next line, as 0 >= 0.
            if (next >= samples.size() && source->loops) next = 0;
            if (next >= samples.size()) break;
            out += gains * samples[next++];
        }
    }
    // Clamped only after the sum, since several sources together can exceed 1.
    for (Vec2& out : mixed) out = glm::clamp(out, -1.f, 1.f);
    return mixed;
}

}  // namespace Engine

#pragma once

#include <map>
#include <span>

#include "engine/audio/sound.h"
#include "engine/core/transform.h"

namespace Engine {

/// Turns the current world's audio sources into stereo samples.
class AudioMixer {
public:
    /// The next stretch of what `listener` hears, as (left, right) at `Sound::SampleRate`.
    std::vector<Vec2> Mix(size_t sampleCount, const Transform& listener);

private:
    std::map<SharedSound, std::vector<float>> _synthesized;
};

}  // namespace Engine

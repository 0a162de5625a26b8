#pragma once

#include "engine/audio/audio_mixer.h"

namespace Engine::Desktop {

/// Plays the current world's sounds as its main camera hears them. Without a device it is silent.
class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Once a frame: tops up the device's queue.
    void Feed();

private:
    AudioMixer _mixer;
    uint32_t _device;
};

}  // namespace Engine::Desktop

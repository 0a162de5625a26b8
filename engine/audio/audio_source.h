#pragma once

#include "engine/audio/sound.h"
#include "engine/core/live_list.h"

namespace Engine {

/// Plays a sound from its object. It keeps time by the unscaled clock, whether or not anything is heard.
class AudioSource : public LiveListed<AudioSource> {
public:
    explicit AudioSource(SharedSound sound = nullptr) : sound(std::move(sound)) {}

    /// From the beginning. Nothing happens unless the source is live.
    void Play();
    void Stop() { _isStarted = false; }
    bool IsPlaying() const;

    void Disabled() override;

    SharedSound sound;
    float volume = 1;
    bool loops = false;
    /// Beyond this distance it grows fainter. At 0 it has no place, and is heard as it is.
    float fullVolumeDistance = 0;

private:
    friend class AudioMixer;

    double _startTime = 0;
    size_t _mixedSamples = 0;
    bool _isStarted = false;
};

}  // namespace Engine

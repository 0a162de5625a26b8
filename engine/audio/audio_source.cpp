/*
 * Starts a source, judges by the clock whether it still plays, and stops it when disabled.
 */
#include "engine/audio/audio_source.h"

namespace Engine {

void AudioSource::Play() {
    // A call without a sound, or on a source that isn't live, also ends earlier play.
    _isStarted = sound && IsLive();
    _startTime = Time::Unscaled();
    _mixedSamples = 0;
}

bool AudioSource::IsPlaying() const {
    return _isStarted && sound && (loops || Time::Unscaled() - _startTime < sound->length);
}

void AudioSource::Disabled() {
    LiveListed::Disabled();
    Stop();
}

}  // namespace Engine

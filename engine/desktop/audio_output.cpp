#include "engine/desktop/audio_output.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

namespace Engine::Desktop {
namespace {

/// How far the mixing runs ahead: enough to bridge a slow frame.
constexpr size_t QueuedSamples = Sound::SampleRate * 70 / 1000;

}  // namespace

AudioOutput::AudioOutput() {
    const SDL_AudioSpec format{.freq = Sound::SampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 512};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device) {
        SDL_PauseAudioDevice(_device, 0);
    } else {
        Log::Info("No sound: {}", SDL_GetError());
    }
}

AudioOutput::~AudioOutput() {
    if (_device) SDL_CloseAudioDevice(_device);
}

void AudioOutput::Feed() {
    if (!_device) return;
    const size_t queued = SDL_GetQueuedAudioSize(_device) / sizeof(Vec2);
    if (queued >= QueuedSamples) return;
    const Camera* const listener = Camera::Main();
    const auto samples =
        _mixer.Mix(QueuedSamples - queued, listener ? listener->Owner().WorldTransform() : Transform{});
    SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Vec2)));
}

}  // namespace Engine::Desktop

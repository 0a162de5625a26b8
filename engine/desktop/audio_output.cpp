#include "engine/desktop/audio_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

namespace Engine::Desktop {
namespace {

/// How far the mixing runs ahead: enough to bridge a slow frame.
constexpr size_t QueuedSamples = Sound::SampleRate * 70 / 1000;

/// Returns 0 when there is none. The sound libraries print a page of complaints then, which the terminal is spared.
SDL_AudioDeviceID OpenDevice() {
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const SDL_AudioSpec format{.freq = Sound::SampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 512};
    const auto device =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

AudioOutput::AudioOutput() : _device(OpenDevice()) {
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

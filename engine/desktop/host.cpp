/*
 * Drives a world from a window until the application asks to quit. Each turn of the loop delivers
 * pending events, steps the world by the real time elapsed, refills the sound queue, and passes
 * the application's wishes on to SDL. Drawing hangs on the world's draw phase rather than on the
 * loop itself.
 */
#include "engine/desktop/host.h"

#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/desktop/graphics_info.h"
#include "engine/desktop/input_events.h"

namespace Engine::Desktop {

// Members are built in the order of declaration, so the window and its context exist before the
// renderer and outlive it.
Host::Host(World& world, const std::string& title, glm::ivec2 size) : _world(world), _window(title, size) {
    SystemInfo::Graphics::Get() = QueryGraphicsInfo();
    Application& application = Application::Get();
    application.screenSize = _window.PixelSize();
    application.screenDpi = _window.Dpi();
    application.OpenUrl.Add(this, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    });
    world.Phases().draw.Add(this, &Host::Draw);
}

void Host::Run() {
    using Clock = std::chrono::steady_clock;
    Application& application = Application::Get();
    for (Clock::time_point last = Clock::now(); !application.IsQuitRequested();) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!_renderer.Gui().Take(event)) Deliver(event, _window);
        }
        application.screenSize = _window.PixelSize();

        // Taken before the step, so the work counts towards the frame: at 60 frames a second the
        // sleep ends about 16.2 ms after this moment.
        const Clock::time_point now = Clock::now();
        // The exchange yields the previous frame's time while storing this one's, so the first
        // step is close to zero.
        _world.Step(ToSeconds(now - std::exchange(last, now)));
        _audio.Feed();
        ApplyRequests();
        // A little short of the frame, so that where the display sets the pace, this never makes it miss a beat.
        std::this_thread::sleep_until(now + FromSeconds(0.97 / application.targetFrameRate));
    }
    if (application.Failure()) throw std::runtime_error(*application.Failure());
}

void Host::Draw() {
    // A minimised window skips both rendering and presenting.
    if (SDL_GetWindowFlags(_window.Handle()) & SDL_WINDOW_MINIMIZED) return;
    _renderer.Draw();
    _window.Present();
}

void Host::ApplyRequests() {
    const bool maySleep = Application::Get().screenMaySleep;
    const bool wantsText = Input::Get().wantsText || _renderer.Gui().WantsText();
    // Runs every frame, so SDL is called only when the wish differs from its present state.
    if (maySleep != SDL_IsScreenSaverEnabled()) maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    if (wantsText != SDL_IsTextInputActive()) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace Engine::Desktop

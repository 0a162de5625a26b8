#pragma once

#include "engine/core/world.h"
#include "engine/desktop/audio_output.h"
#include "engine/desktop/console_window.h"
#include "engine/desktop/renderer.h"
#include "engine/desktop/window.h"

namespace Engine::Desktop {

/// Runs a world in a window, in real time.
class Host : public Tracked {
public:
    Host(World& world, const std::string& title, glm::ivec2 size);

    /// Returns when the application is asked to quit, and throws a `std::runtime_error` with the reason when it has
    /// failed.
    void Run();

private:
    void Draw();
    void ApplyRequests();

    World& _world;
    Window _window;
    Renderer _renderer;
    AudioOutput _audio;
    ConsoleWindow _console;
};

}  // namespace Engine::Desktop

#pragma once

union SDL_Event;

namespace Engine::Desktop {

class Window;

/// Hands one event of the window system to the current world. The mouse is one finger, minimising is the
/// application's pause, and closing the window, SIGINT and SIGTERM ask it to quit.
void Deliver(const SDL_Event& event, const Window& window);

}  // namespace Engine::Desktop

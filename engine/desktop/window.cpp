#include "engine/desktop/window.h"

#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace Engine::Desktop {
namespace {

/// Keeps every library loaded until the process ends, the graphics driver that the window has just loaded above all.
/// Unloaded as the window closes, the driver would take with it the only references to what it allocated for good, and
/// a leak checker would blame that on the program.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// Whether a hidden window of that size gets the context that the game needs, so that a failure of a larger one is
/// its size's fault. SDL's error stays that of the larger one.
bool CanDrawAt(glm::ivec2 size) {
    const std::string error = SDL_GetError();
    SDL_Window* const window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y,
                                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    const SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    KeepLibrariesLoaded();  // what the driver keeps for good stays reachable, as for the window's own context
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_SetError("%s", error.c_str());
    return context != nullptr;
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, Mode mode) {
    const auto fail = [this](const std::string& advice) {
        const std::string message = fmt::format("{} ({})", advice, SDL_GetError());
        Close();
        throw std::runtime_error(message);
    };

    if (mode == Mode::OffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::OffScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    constexpr const char* noDisplay = "No display to open a window on: start the game from a desktop, or set DISPLAY";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(noDisplay);

    // With no display SDL falls back to drawing into nothing, which nobody wants unless they asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("no video driver reaches a screen");
        fail(noDisplay);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context && size != MinimumSize && CanDrawAt(MinimumSize)) {
        fail(fmt::format("A window of {}x{} is too large for the screen or the graphics driver: choose a smaller size",
                         size.x, size.y));
    }
    if (!_context) fail("OpenGL ES 3.0 is not available: install your graphics driver or libgl1-mesa-dri");
    KeepLibrariesLoaded();
    SDL_SetWindowMinimumSize(_window, MinimumSize.x, MinimumSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

float Window::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window);
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

}  // namespace Engine::Desktop

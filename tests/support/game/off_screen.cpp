#include "tests/support/game/off_screen.h"

#include "engine/desktop/window.h"

namespace Testing {

using Engine::Desktop::Renderer;
using Engine::Desktop::Window;

Renderer& OffScreenRenderer() {
    struct Screen {
        Window window{"Aerovant", {1280, 720}, Window::Mode::OffScreen};
        Renderer renderer;
    };
    // Never closed: unloading the graphics driver would make its own allocations look like our leaks.
    static Screen* const screen = new Screen;
    return screen->renderer;
}

}  // namespace Testing

/// SDL's attempt to reach a session bus leaves a buffer behind inside D-Bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

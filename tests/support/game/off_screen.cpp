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

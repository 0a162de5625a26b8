/*
 * Toggles the console on F1 during the world's input phase, and stores the new visibility before
 * raising the event, which repeated calls with the same value do not raise.
 */
#include "engine/core/debug_console.h"

#include "engine/core/input.h"
#include "engine/core/world.h"

namespace Engine {

DebugConsole::DebugConsole() {
    World::Current().Phases().input.Add(this, [this] {
        if (Input::Get().WasPressed(Key::F1)) SetVisible(!_isVisible);
    });
}

DebugConsole& DebugConsole::Get() {
    return WorldState<DebugConsole>();
}

void DebugConsole::SetVisible(bool visible) {
    if (std::exchange(_isVisible, visible) != visible) OnVisibilityChanged(visible);
}

}  // namespace Engine

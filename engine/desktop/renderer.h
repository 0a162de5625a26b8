#pragma once

#include "engine/desktop/ui_renderer.h"

namespace Engine::Desktop {

/// Draws the current world at `Application::screenSize`. It needs a window's context for as long as it lives.
class Renderer {
public:
    /// Into the framebuffer that is bound.
    void Draw();
    /// Off screen, whatever the window's size.
    Bitmap Capture();

    int LastDrawCalls() const { return _drawCalls; }

private:
    UiRenderer _ui;
    int _drawCalls = 0;
};

}  // namespace Engine::Desktop

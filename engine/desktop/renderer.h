#pragma once

#include "engine/desktop/gui_layer.h"
#include "engine/desktop/scene/scene_renderer.h"
#include "engine/desktop/ui_renderer.h"

namespace Engine::Desktop {

/// Draws the current world at `Application::screenSize`. It needs a window's context for as long as it lives.
class Renderer {
public:
    /// Into the framebuffer that is bound.
    void Draw();
    /// Off screen, whatever the window's size.
    Bitmap Capture();

    const GuiLayer& Gui() const { return _gui; }
    int LastDrawCalls() const { return _drawCalls; }

private:
    SceneRenderer _scene;
    UiRenderer _ui;
    GuiLayer _gui;
    int _drawCalls = 0;
};

}  // namespace Engine::Desktop

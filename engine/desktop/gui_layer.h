#pragma once

#include "engine/core/math.h"

union SDL_Event;
struct ImGuiContext;

namespace Engine::Desktop {

/// Runs Dear ImGui for the current world's `ImmediateGui`, in the window whose context is current.
class GuiLayer {
public:
    GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    ~GuiLayer();

    /// Returns true when the event was meant for one of its windows, and so is not for the game.
    bool Take(const SDL_Event& event) const;
    bool WantsText() const;

    /// Returns the number of draw calls.
    int Draw(glm::ivec2 screenSize);

private:
    ImGuiContext* _context;
    bool _isShown = false;
};

}  // namespace Engine::Desktop

#pragma once

#include "engine/core/lifetime.h"

namespace Engine::Desktop {

/// Draws the current world's debug console while that is visible, and gives it the system's clipboard.
class ConsoleWindow : public Tracked {
public:
    ConsoleWindow();

private:
    Scope _whileVisible;
};

}  // namespace Engine::Desktop

#pragma once

#include "engine/desktop/renderer.h"

namespace Testing {

/// The process's renderer, on a context that needs no display.
Engine::Desktop::Renderer& OffScreenRenderer();

}  // namespace Testing

#pragma once

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace Engine {

/// The immediate-mode interface, drawn over everything else.
struct ImmediateGui {
    static ImmediateGui& Get() { return WorldState<ImmediateGui>(); }

    /// Raised inside a Dear ImGui frame whenever the world is drawn, so never in a world without a renderer.
    Event<> OnDraw;
};

}  // namespace Engine

#pragma once

#include "engine/core/scenes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay {

/// Loads the active scene again when pressed.
struct RestartSceneButton : Component, Ui::IPressHandler {
    void PointerDown(const Ui::Pointer&) override { Scenes::Get().LoadAsync(Scenes::Get().Active().Name()); }
};

}  // namespace Aerovant::Gameplay

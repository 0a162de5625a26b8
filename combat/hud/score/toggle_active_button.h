#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// A touch area that shows or hides another object.
class ToggleActiveButton : public Component, public Ui::IPressHandler {
public:
    void PointerDown(const Ui::Pointer&) override { targetObject->SetActive(!targetObject->IsActive()); }

    Ref<Object> targetObject;
};

}  // namespace Aerovant::Gameplay::inline Hud

#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// Blinks an image while a missile is after the player.
class OverlayController : public Component {
public:
    void Created() override;
    void Update() override;

    Color defaultColor;
    Color warningColor;
    Ref<Ui::Image> image;

private:
    Ref<Object> _playerJet;
    float _blinkTick = 0;
};

}  // namespace Aerovant::Gameplay::inline Hud

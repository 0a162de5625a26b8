#pragma once

#include "engine/core/core.h"
#include "engine/ui/ui.h"

namespace Aerovant::Menus {

/// Turns the scene's sky.
class SkyRotation : public Component {
public:
    void Update() override;

    float RotateSpeed = 1.2f;  ///< degrees a second
};

/// Shows the text beside it for two seconds.
class MenuToast : public Component {
public:
    void Fade();

private:
    Tween _sequence;
};

/// Opens the briefing scene as soon as it is pressed.
class StartButton : public Component, public Ui::IPressHandler {
public:
    void PointerDown(const Ui::Pointer&) override;
};

/// Makes the button beside it open the community's chat group.
class WhatsAppIcon : public Component {
public:
    void Start() override;
};

}  // namespace Aerovant::Menus

#pragma once

#include "combat/flight/flight_components.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// Turns the slider on its object into the throttle, with the air brake below the zero mark.
class LeverSystem : public Component, public Ui::IPressHandler {
public:
    void Setup(JetBoosterComponent& jetBoosterComponent);
    void Update() override;
    void Disabled() override { _pressed = false; }

    void PointerDown(const Ui::Pointer&) override { _pressed = true; }
    void PointerUp(const Ui::Pointer&) override { _pressed = false; }

    Ref<Ui::Text> labelText;
    Ref<Ui::Image> outlineImage;
    Ui::Sprite outlineBrakingSprite;
    Color acceleratingColor;
    Color brakingColor;
    float zero = 0.25f;  ///< the slider's normalised position at zero thrust

private:
    void HandleValueChanged();

    Ref<JetBoosterComponent> _data;
    Ref<Ui::Slider> _slider;
    Ui::Sprite _outlineDefaultSprite;
    bool _pressed = false;
};

}  // namespace Aerovant::Gameplay::inline Hud

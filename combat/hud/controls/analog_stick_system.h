#pragma once

#include "app/data/tuning/flight_data.h"
#include "combat/flight/flight_components.h"
#include "combat/hud/controls/custom_button.h"

namespace Aerovant::Gameplay::inline Hud {

/// The virtual stick. It floats to wherever a thumb lands on its object.
class AnalogStickSystem : public Component, public Ui::IPressHandler, public Ui::IDragHandler {
public:
    void Setup(JetSteerComponent& jetSteerComponent) { _jetSteerComponent = jetSteerComponent; }
    void Update() override;
    void Disabled() override { Release(); }

    void PointerDown(const Ui::Pointer& pointer) override;
    void Drag(const Ui::Pointer& pointer) override;
    void PointerUp(const Ui::Pointer& pointer) override;

    /// How far the knob goes from the middle, in canvas units.
    float Travel() const { return frame->Image().GetRectangle().Size().y / 2; }

    Ref<CustomButton> frame;
    Ref<CustomButton> stick;  ///< a child of the frame, at rest in its middle
    AnalogStickData data;

private:
    void Release();
    void SetHeld(bool isHeld);

    Ref<JetSteerComponent> _jetSteerComponent;
    std::optional<int> _finger;  // the latest to land steers
};

}  // namespace Aerovant::Gameplay::inline Hud

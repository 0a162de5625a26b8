#pragma once

#include "combat/weapons/jet_flare_system.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// Drops flares, and counts down the seconds until it can again.
class FlareButton : public Component, public Ui::IPressHandler {
public:
    void Setup(JetFlareSystem& flareSystem) { _flareSystem = flareSystem; }
    void Update() override;
    void PointerDown(const Ui::Pointer&) override { _flareSystem->Shoot(); }

    Ref<Ui::Text> cooldownText;

private:
    Ref<JetFlareSystem> _flareSystem;
};

}  // namespace Aerovant::Gameplay::inline Hud

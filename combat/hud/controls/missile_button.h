#pragma once

#include "combat/targeting/target_aim_component.h"
#include "combat/weapons/jet_missile_system.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// Fires a missile, at the target if it is locked, and shows the stock and each launcher's charge.
class MissileButton : public Component, public Ui::IPressHandler {
public:
    void Setup(JetMissileSystem& jetMissileSystem, MissileReloadComponent& missileReloadComponent,
               TargetAimComponent& targetAimComponent);
    void Update() override;
    void PointerDown(const Ui::Pointer&) override;

    const JetWeaponData* jetWeaponData = nullptr;
    Color textColor;
    Ref<Ui::Image> buttonImage;
    std::vector<Ref<Ui::Image>> chargeImages;  ///< those beyond the slot's launchers are hidden with their parents
    Ref<Ui::Text> ammoText;

private:
    Ref<JetMissileSystem> _jetMissileSystem;
    Ref<MissileReloadComponent> _missileReloadComponent;
    Ref<TargetAimComponent> _targetAimComponent;
};

}  // namespace Aerovant::Gameplay::inline Hud

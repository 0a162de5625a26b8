/*
 * Shows the state of the current missile slot and fires on touch. Update only reads the reload
 * component; PointerDown takes the target from the aim component and hands it to the missile
 * system.
 */
#include "combat/hud/controls/missile_button.h"

namespace Aerovant::Gameplay::inline Hud {

void MissileButton::Setup(JetMissileSystem& jetMissileSystem, MissileReloadComponent& missileReloadComponent,
                          TargetAimComponent& targetAimComponent) {
    _jetMissileSystem = jetMissileSystem;
    _missileReloadComponent = missileReloadComponent;
    _targetAimComponent = targetAimComponent;
}

void MissileButton::Update() {
    if (!_missileReloadComponent) return;
    const bool isReady = _missileReloadComponent->CanUnload();
    buttonImage->color = isReady ? Color() : Color{0.5f, 0.5f, 0.5f, 1};
    ammoText->color = isReady ? textColor : textColor * Color{0.75f, 0.75f, 0.75f, 0.75f};

    const MissileReloadComponent::Slot& slot = _missileReloadComponent->CurrentSlot();
    // A negative count stands for unlimited ammo.
    ammoText->SetValue(slot.ammo < 0 ? "∞" : std::to_string(slot.ammo));
    for (size_t i = 0; i < chargeImages.size(); ++i) {
        // Hides the whole parent of an unused charge: with four images and two charges, the last
        // two disappear.
        chargeImages[i]->Owner().Parent()->SetActive(i < slot.charges.size());
        if (i < slot.charges.size()) chargeImages[i]->fillAmount = slot.charges[i];
    }
}

void MissileButton::PointerDown(const Ui::Pointer&) {
    const bool isLocked = _targetAimComponent->TimeAiming() >= jetWeaponData->Missile().TimeToLock;
    // Aiming for less than the lock time passes a null target. The target is read before the aim
    // component is touched, so this shot keeps the present one.
    TargeteableComponent* const target = isLocked ? _targetAimComponent->CurrentTarget() : nullptr;
    _targetAimComponent->SetTimeChangingTarget(999);  // the next scan may move the lock on at once
    _jetMissileSystem->TryShoot(target);
}

}  // namespace Aerovant::Gameplay::inline Hud

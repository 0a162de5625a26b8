#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// The alerts that stay up while a danger lasts, and the toasts that tell of a hit, a kill or a miss.
class ToastManager : public Component {
public:
    void Created() override;
    void Update() override;

    Ref<Ui::Group> destroyedToast;
    Ref<Ui::Group> missToast;
    Ref<Ui::Group> warningToast;
    Ref<Ui::Group> stallAlertIndicator;
    Ref<Ui::Group> hitToast;
    Ref<Ui::Group> convoyDamageToast;
    Ref<Ui::Group> cautionToast;
    Color defaultColor;
    Color warningColor;
    Ref<Ui::Image> overlay;

private:
    void UpdateStallAlert();
    void UpdateMissileWarning();
    void UpdateOverlay();

    void OnKillsIncrement(int) { HitToast(true); }
    void OnMissileHit() { HitToast(false); }
    void HitToast(bool isDestroyed);
    void Miss();
    void CheckConvoyDamageToast(Object& destroyed);
    void FadeInToast(Ui::Group& toast);

    Ref<Object> _playerJet;
    float _blinkTick = 0;
    bool _isWarningOn = false;
    Tween _hitMissSequence;
};

}  // namespace Aerovant::Gameplay::inline Hud

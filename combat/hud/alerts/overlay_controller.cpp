/*
 * Each frame eases the image's color a fifth of the way towards the blinking warning color or the
 * default one, so the warning comes and goes without a jump.
 */
#include "combat/hud/alerts/overlay_controller.h"

#include "combat/entities/jet_components.h"
#include "combat/hud/alerts/easing.h"
#include "combat/hud/alerts/missile_threat.h"

namespace Aerovant::Gameplay::inline Hud {

void OverlayController::Created() {
    _playerJet = ComponentsContainer<PlayerJetComponent>::First().Owner();
}

void OverlayController::Update() {
    _blinkTick += Time::Delta();
    const bool isThreatened = IsThreatenedByMissile(*_playerJet);
    image->color =
        Approach(image->color, isThreatened ? warningColor.WithAlpha(WarningBlink(_blinkTick)) : defaultColor, 0.2f);
}

}  // namespace Aerovant::Gameplay::inline Hud

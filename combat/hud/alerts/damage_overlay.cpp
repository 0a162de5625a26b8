/*
 * Answers each damage event by fading the image up to an alpha of 0.2 and back to 0, 0.2 seconds
 * each way.
 */
#include "combat/hud/alerts/damage_overlay.h"

namespace Aerovant::Gameplay::inline Hud {

void DamageOverlay::Setup(HealthComponent& healthComponent) {
    healthComponent.OnDamage.Add(this, [this](float, const auto&) { OnPlayerDamaged(); });
}

void DamageOverlay::OnPlayerDamaged() {
    auto& image = Owner().Require<Ui::Image>();
    image.FadeTo(0.2f, 0.2f).Append(image.FadeTo(0, 0.2f));
}

}  // namespace Aerovant::Gameplay::inline Hud

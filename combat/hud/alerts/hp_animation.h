/*
 * Eases the bar a tenth of the way towards the current health each frame, so that damage drains it
 * smoothly. From full, a drop to 75 of 100 first shows 0.975.
 */
#pragma once

#include "combat/entities/health_component.h"
#include "combat/hud/alerts/easing.h"
#include "engine/ui/image.h"

namespace Aerovant::Gameplay::inline Hud {

/// The player's health bar.
class HPAnimation : public Component {
public:
    void Setup(HealthComponent& healthComponent) { _healthComponent = healthComponent; }

    void Update() override {
        // Until Setup has run the bar stays as it is.
        if (!_healthComponent) return;
        const float fraction = InverseLerp(0, _healthComponent->MaxHealth(), _healthComponent->Health());
        progressBar->fillAmount = Approach(progressBar->fillAmount, fraction, 0.1f);
    }

    Ref<Ui::Image> progressBar;

private:
    Ref<HealthComponent> _healthComponent;
};

}  // namespace Aerovant::Gameplay::inline Hud

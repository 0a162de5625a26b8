#pragma once

#include "combat/entities/health_component.h"
#include "engine/ui/image.h"

namespace Aerovant::Gameplay::inline Hud {

/// Flashes the image on its object whenever the player is hit.
class DamageOverlay : public Component {
public:
    void Setup(HealthComponent& healthComponent);

private:
    void OnPlayerDamaged();
};

}  // namespace Aerovant::Gameplay::inline Hud

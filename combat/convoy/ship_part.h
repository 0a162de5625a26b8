#pragma once

#include "combat/entities/health_component.h"

namespace Aerovant::Gameplay::inline GameplayConvoy {

/// A piece of a ship that has to be destroyed to sink it.
class ShipPart : public Component {
public:
    void Enabled() override;

    Event<ShipPart&, float, const Culprit&> OnDamage;  ///< only for damage that this device decided
    Event<ShipPart&, const Culprit&> OnDestroy;

    Ref<Object> aftermath;  ///< shown once it is destroyed; optional
    Ref<HealthComponent> healthComponent;
    int index = 0;  ///< among its ship's parts
};

}  // namespace Aerovant::Gameplay::inline GameplayConvoy

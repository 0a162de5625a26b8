#pragma once

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// Sits beside the collider of an aircraft or a ship part, and leads from it to the entity.
class CollisionReference : public Component {
public:
    void Created() override;

    Ref<Object> EntityObject;
    Event<Physics::Collider&> ColliderTriggerEntered;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

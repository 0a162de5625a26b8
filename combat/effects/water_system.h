#pragma once

#include "combat/entities/jet_components.h"

namespace Aerovant::Gameplay::inline GameplayJets {

/// Keeps the sea under the player, however far they fly.
class WaterSystem : public Component {
public:
    void Start() override { _playerJetComponent = ComponentsContainer<PlayerJetComponent>::First(); }

    void Update() override {
        if (_playerJetComponent) Owner().SetPosition(_playerJetComponent->Owner().Position() * Vec3(1, 0, 1));
    }

private:
    Ref<PlayerJetComponent> _playerJetComponent;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets

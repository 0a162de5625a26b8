#pragma once

#include <string>

#include "combat/entities/components_container.h"
#include "engine/ui/sprite.h"
#include "matchnet/models/team_type.h"

namespace Aerovant::Gameplay {

/// An entity's name on the network: the head of its relay routes.
struct IdComponent : GameComponent<IdComponent> {
    std::string id;
};

}  // namespace Aerovant::Gameplay

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// The pilot, as the HUD shows them.
struct NameComponent : Component {
    std::string playerName;
    Ui::Sprite flag;
    Ui::Sprite rankIcon;
};

struct TeamComponent : GameComponent<TeamComponent> {
    Gameplay::TeamType TeamType = Gameplay::TeamType::Attacker;
};

/// Marks the local player's jet.
struct PlayerJetComponent : GameComponent<PlayerJetComponent> {};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

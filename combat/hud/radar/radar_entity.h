#pragma once

#include "combat/entities/jet_components.h"
#include "engine/ui/sprite.h"

namespace Aerovant::Gameplay::inline Hud {

/// Puts its jet or ship on the radar for as long as it is enabled.
class RadarEntity : public Component {
public:
    static Event<RadarEntity&>& OnCreate() { return WorldState<Event<RadarEntity&>>(); }

    void Created() override { OnCreate()(*this); }
    void Enabled() override { OnShow(); }
    void Disabled() override { OnHide(); }
    void Destroyed() override { OnRemove(); }

    /// The pin as a player of `team` sees it.
    Ui::Sprite GetSprite(TeamType team) const { return team == teamComponent->TeamType ? allySprite : enemySprite; }

    Event<> OnShow;
    Event<> OnHide;
    Event<> OnRemove;

    Ref<TeamComponent> teamComponent;
    Ui::Sprite allySprite;
    Ui::Sprite enemySprite;
    float scale = 1;
    bool directional = false;  ///< the pin turns with the object's heading
};

}  // namespace Aerovant::Gameplay::inline Hud

#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// The marker that flashes when one of the player's bullets lands.
class HitEffect : public Component {
public:
    void Created() override;
    void Update() override;

    void OnBulletHit(Object& /*target*/) { hitEffectContainer->alpha = 1; }

    Ref<Ui::Group> hitEffectContainer;
};

}  // namespace Aerovant::Gameplay::inline Hud

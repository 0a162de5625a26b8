#pragma once

#include "app/data/tuning/explosion_effect_data.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Visuals {

/// A wreck: it explodes, scatters its debris and falls.
class BrokenJetSystem : public Component {
public:
    static constexpr float ExplosionDuration = 5;
    static constexpr float FallSpeed = 100;

    void Start() override;
    void Update() override;

    Vec3 Velocity{0};               ///< only the horizontal part counts
    bool IsSmallExplosion = false;  ///< a small one has no debris
    const ExplosionEffectData* explosionEffectData = nullptr;

private:
    float _explosionTimer = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Visuals

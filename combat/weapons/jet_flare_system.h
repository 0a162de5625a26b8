#pragma once

#include "app/data/tuning/projectile_data.h"
#include "combat/entities/jet_system.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// A jet's stock of flares. Missiles that are homing on the jet listen to `OnShot`.
class JetFlareSystem : public JetSystem {
public:
    void SystemSetup() override { _flareCount = GameplayJetData().flareCount; }
    void SystemUpdate() override { _cooldown = std::max(_cooldown - Time::Delta(), 0.f); }

    /// Does nothing during the cooldown, or once the flares are used up.
    void Shoot();
    float Cooldown() const { return _cooldown; }
    int FlareCount() const { return _flareCount; }

    Event<> OnShot;

    const FlareData* flareData = nullptr;
    Ref<ParticleSystem> particleSystem;  ///< optional

private:
    int _flareCount = 0;
    float _cooldown = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

#pragma once

#include "combat/aircraft/gameplay_aircraft_visuals.h"
#include "combat/entities/gameplay_jet_data.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

using Aircrafts::IGameplayAircraftVisuals;

/// One piece of the behaviour of a jet or ship part, run by the entity's `SystemsController`.
class JetSystem : public Component {
public:
    /// Both outlive the system: they belong to its entity.
    void Initialize(IGameplayAircraftVisuals& visuals, const Gameplay::GameplayJetData& data) {
        _visuals = &visuals;
        _data = &data;
    }

    /// Once, whether the system is enabled or not, and possibly before its object is first active.
    virtual void SystemSetup() {}
    virtual void SystemUpdate() {}
    virtual void SystemFixedUpdate() {}

    IGameplayAircraftVisuals& GameplayAircraftVisuals() const { return *_visuals; }
    const Gameplay::GameplayJetData& GameplayJetData() const { return *_data; }

private:
    IGameplayAircraftVisuals* _visuals = nullptr;
    const Gameplay::GameplayJetData* _data = nullptr;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

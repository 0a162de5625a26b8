#pragma once

#include <vector>

#include "combat/entities/jet_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Runs the enabled systems of its object in component order, once it has been set up.
class SystemsController : public Component {
public:
    /// Called once, by whoever brings the entity into the match.
    virtual void Setup(const GameplayJetData& data) = 0;

    void Update() override;
    void FixedUpdate() override;

protected:
    void SetupSystems(IGameplayAircraftVisuals& visuals, const GameplayJetData& data);

private:
    GameplayJetData _gameplayJetData;
    std::vector<JetSystem*> _jetSystems;
    bool _initialized = false;
};

/// The controller of a jet, which also builds its aircraft model.
class JetSystemsController : public SystemsController {
public:
    void Setup(const GameplayJetData& data) override;

    Ref<Object> jetDisplacement;  ///< the model's parent
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

/*
 * Collects an entity's systems, sets up each one, then forwards the update ticks to those that are
 * enabled. A jet first builds its model, whose visuals controller the systems share; ticks that
 * arrive before setup has finished are ignored.
 */
#include "combat/entities/systems_controller.h"

#include "combat/aircraft/gameplay_aircraft_visuals_controller.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void SystemsController::Update() {
    if (!_initialized) return;
    for (JetSystem* system : _jetSystems) {
        if (system->IsEnabled()) system->SystemUpdate();
    }
}

void SystemsController::FixedUpdate() {
    if (!_initialized) return;
    for (JetSystem* system : _jetSystems) {
        if (system->IsEnabled()) system->SystemFixedUpdate();
    }
}

void SystemsController::SetupSystems(IGameplayAircraftVisuals& visuals, const GameplayJetData& data) {
    // The systems get a pointer to this member, so it is filled first and the caller's argument
    // need not outlive the call.
    _gameplayJetData = data;
    Owner().ForEach<JetSystem>([this](JetSystem& system) { _jetSystems.push_back(&system); });
    for (JetSystem* system : _jetSystems) {
        system->Initialize(visuals, _gameplayJetData);
        system->SystemSetup();
    }
    _initialized = true;
}

void JetSystemsController::Setup(const GameplayJetData& data) {
    Object& model = jetDisplacement->Instantiate(data.aircraftPrefabData->gameplayPrefab);
    auto& aircraftVisualsController = model.Require<Aircrafts::GameplayAircraftVisualsController>();
    // Comes before SetupSystems, because a system's SystemSetup may already use the visuals.
    aircraftVisualsController.Setup(&Owner());
    SetupSystems(aircraftVisualsController, data);
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

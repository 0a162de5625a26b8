#pragma once

#include "app/data/catalogues/aircraft_prefabs_collection.h"
#include "combat/damage/jet_health_system.h"
#include "combat/hud/gameplay_view.h"
#include "combat/screens/scene_changes.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Views::Gameplay {

using namespace Aerovant::Gameplay;

/// The root screen of a match. It binds the HUD to the player's jet, starts the match, sells the instant respawn,
/// reports the result and leads back to the hangar.
class GameplayViewController final : public Framework::ViewControllerImplementation<GameplayView> {
public:
    static constexpr const char* InstantRespawnProductId = "instant.respawn";

    GameplayViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                           Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                           Metagame::MetagameRequestorCollection& requestors, const RemoteConfigCollection& config,
                           const Aircrafts::AircraftPrefabsCollection& aircraftPrefabs,
                           const Metagame::MatchData& matchData);

    void Present() override;
    /// The match may be left during its countdown, while time stands still.
    void Dismiss() override { Time::SetScale(1); }

private:
    void BindHud(Object& jet);
    void StartMatch();
    void HandleStartFailed();
    void HandleMatchStarted();
    void HandleStartRespawn(float delay, const Culprit& source);
    void HandleInstantRespawn();
    void HandleInstantRespawnReply(bool isGranted);
    void HandleMatchEnded(TeamType winner, int xpGain, int hardCurrencyGain, int softCurrencyGain);
    void HandleReturnToMenu() { ReturnToHangar(*_wireframe, _viewControllerFactory); }
    const Metagame::Product& InstantRespawnProduct() const;

    Ref<Framework::ISceneWireframe> _wireframe;
    Core::IViewControllerFactory& _viewControllerFactory;
    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    const RemoteConfigCollection& _configCollection;
    const Aircrafts::AircraftPrefabsCollection& _aircraftPrefabsCollection;
    const Metagame::MatchData& _matchData;

    Ref<TeamComponent> _playerTeamComponent;
    Ref<IdComponent> _playerIdComponent;
    Ref<JetHealthSystem> _healthSystem;
    Scope _untilMatchEnd;
    bool _isBuyingRespawn = false;
};

}  // namespace Aerovant::Views::Gameplay

#pragma once

#include <optional>

#include "combat/match/match_roster.h"
#include "metagame/caches/metagame_cache_collection.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// Runs one match from its start to its result. The game stands still from `Setup` until the countdown is over.
class MatchController : public Component, public MatchCast {
public:
    /// How long the room may take to start the match, in seconds.
    static constexpr float StartTimeout = 30;

    void Setup(const RemoteConfigCollection& configCollection,
               const Aircrafts::AircraftPrefabsCollection& aircraftPrefabsCollection,
               const Metagame::MetagameCacheCollection& cacheCollection, Ref<IMatchHud> view, int playerXp);

    void Enabled() override;
    void Update() override;
    void Disabled() override { _routes.Close(); }
    void Destroyed() override;

    const Metagame::MatchData& MatchData() const { return *matchData; }
    float EloAlly() const { return _roster ? _roster->EloAlly() : 0; }
    float EloEnemy() const { return _roster ? _roster->EloEnemy() : 0; }

    Event<> OnMatchStarted;
    /// The match will never start, as when the room cannot be reached. Never raised from inside `Setup`.
    Event<> OnStartFailed;
    /// With the winner, and the player's gains of experience, hard currency and soft currency.
    Event<TeamType, int, int, int> OnMatchEnded;

    std::vector<Ref<Ship>> objectives;

private:
    Task<> StartUp(const Metagame::MetagameCacheCollection* cacheCollection, int playerXp);
    Task<Networking::MatchStart> JoinRoom();
    Task<> ReportFailureOf(Task<> startUp);
    void LaunchConvoy();
    void EndMatch(TeamType winner);
    TeamType PlayerTeam() const { return playerJet->Owner().Require<TeamComponent>().TeamType; }

    const RemoteConfigCollection* _configCollection = nullptr;
    Ref<IMatchHud> _hud;
    std::optional<Scorekeeper> _scorekeeper;
    std::optional<MatchRoster> _roster;
    RelayRoutes _routes;
    std::string _analyticsInteractionId;
    bool _done = false;
};

}  // namespace Aerovant::Gameplay::inline GameplayControllers

/*
 * Takes a match from loading to its result. Setup builds the scorekeeper and the roster and begins
 * the start-up coroutine, which freezes time, joins the room when online, launches the convoy,
 * fills the slots and releases time after the countdown. Update then watches the convoy's arrival
 * times and picks the winner. The _done flag, set by the end of the match or by a failed start,
 * stops Update from deciding again.
 */
#include "combat/match/match_controller.h"

#include "combat/match/jet_roles.h"
#include "engine/core/random.h"
#include "services/game_analytics/analytics.h"

namespace Aerovant::Gameplay::inline GameplayControllers {
namespace {

constexpr const char* CreateJetRoute = "createJet";

const char* TeamText(TeamType team) {
    return team == TeamType::Attacker ? "attack" : "defend";
}

}  // namespace

void MatchController::Setup(const RemoteConfigCollection& configCollection,
                            const Aircrafts::AircraftPrefabsCollection& aircraftPrefabsCollection,
                            const Metagame::MetagameCacheCollection& cacheCollection, Ref<IMatchHud> view,
                            int playerXp) {
    // One id goes with the start, disconnect and result events, which ties them to the same match.
    _analyticsInteractionId = Random::Guid();
    _configCollection = &configCollection;
    _hud = std::move(view);
    // The scorekeeper is created while the roster's arguments are evaluated, so it exists before
    // the roster that receives it.
    _roster.emplace(*this, configCollection, aircraftPrefabsCollection, _hud, _scorekeeper.emplace(_hud));
    ReportFailureOf(StartUp(&cacheCollection, playerXp));
}

void MatchController::Enabled() {
    _routes.Open(*networkingManager, "");
    _routes.Receive<JetCreateArgs>(CreateJetRoute, [this](float, const JetCreateArgs& args) {
        // A message that arrives before Setup has made the roster is dropped.
        if (_roster) _roster->HandleCreateJet(args);
    });
    networkingManager->OnPlayerDisconnected.Add(WhileEnabled(), [this](int slot) {
        if (_roster) _roster->HandlePlayerDisconnected(slot);
    });
    networkingManager->OnDisconnected.Add(WhileEnabled(), [this] {
        Log::Error("Lost connection!");
        DataRetrieval::Analytics::Instance().PlayerDisconnectedDuringMatch(_analyticsInteractionId);
    });
}

void MatchController::Update() {
    if (!_roster || _done) return;

    // The earliest arrival among the live ships runs the clock: 40 and 25 show 25. If it stays
    // infinite, no ship is left and the attackers win; an empty list of objectives ends the same
    // way.
    float eta = INFINITY;
    for (const Ref<Ship>& ship : objectives) {
        if (ship && ship->FollowPath().IsLive()) eta = std::min(eta, ship->FollowPath().Eta());
    }
    if (eta == INFINITY) return EndMatch(TeamType::Attacker);
    _hud->SetTimer(eta);
    if (eta <= 0) EndMatch(TeamType::Defender);
}

void MatchController::Destroyed() {
    if (networkingManager) networkingManager->Disconnect();
    // The time scale is global, and a match left during the briefing would leave it at 0.
    Time::SetScale(1);
}

Task<> MatchController::StartUp(const Metagame::MetagameCacheCollection* cacheCollection, int playerXp) {
    // A lone online player gets a side by coin toss, settled before the briefing shows it.
    if (matchData->online && matchData->players.size() == 1) matchData->isAttackMode = Random::Value() >= 0.5f;
    const Metagame::MetagameAircraft* const aircraft = cacheCollection->Aircrafts().SelectedAircraft();
    if (!aircraft) throw std::logic_error("The player has no aircraft selected");
    _roster->SetUpPlayer(aircraft->AircraftId, aircraft->Upgrades, playerXp);
    _hud->ShowBriefing(PlayerTeam(), matchData->teamSize);
    Time::SetScale(0);

    Networking::MatchStart start;
    if (matchData->online) start = co_await JoinRoom();
    LaunchConvoy();
    // Offline, the start data keeps its default value.
    _roster->FillSlots(start);
    if (matchData->online) _routes.SendEvent(CreateJetRoute, _roster->DescribePlayer());

    co_await _hud->CountDown();
    DataRetrieval::Analytics::Instance().MatchStarted(_analyticsInteractionId, matchData->online,
                                                      TeamText(PlayerTeam()));
    OnMatchStarted();
    _hud->HideBriefing();
    Time::SetScale(1);
}

Task<Networking::MatchStart> MatchController::JoinRoom() {
    co_await networkingManager->Connect(matchData->host, matchData->port);

    // The handler writes to a local of this coroutine, so its subscription must end with the wait.
    Scope whileWaiting;
    bool isConnected = true;
    networkingManager->OnDisconnected.Add(whileWaiting, [&isConnected] { isConnected = false; });
    // StartUp has stopped game time, so a deadline in scaled time would not come closer.
    const double deadline = Time::Unscaled() + StartTimeout;
    const Task<Networking::MatchStart> start = networkingManager->Ready(matchData->playerIndex);
    // Polled once per frame, since awaiting the task directly would leave no chance to give up on
    // a lost connection or a timeout.
    while (!start.IsDone()) {
        if (!isConnected || Time::Unscaled() > deadline) throw std::runtime_error("The room did not start the match");
        co_await NextFrame();
    }
    co_return start.Result();
}

Task<> MatchController::ReportFailureOf(Task<> startUp) {
    try {
        co_await startUp;
        co_return;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // The cleanup stands after the handler because C++ allows no co_await inside a catch block.
    _done = true;
    networkingManager->Disconnect();
    // Start-up can throw before its first wait, and this keeps OnStartFailed from running inside
    // Setup.
    co_await NextFrame();
    OnStartFailed();
}

void MatchController::LaunchConvoy() {
    for (const Ref<Ship>& ship : objectives) {
        for (const Ref<ShipPart>& part : ship->ShipParts()) {
            part->Owner().Require<SystemsController>().Setup(EmptyGameplayJetData());
        }
        ship->radarEntity->SetActive(true);
        _scorekeeper->WatchShip(*ship);
    }
}

void MatchController::EndMatch(TeamType winner) {
    // Set first, so that nothing below can lead Update to end the match twice.
    _done = true;
    const Scores& scores = _configCollection->Scores().RemoteConfig();
    const auto& pilot = playerJet->Owner().Require<ScoreComponent>();
    // Taken before the bot gets the jet, so its flying cannot change the player's score.
    const int score = FinalScore(scores, pilot, PlayerTeam(), winner, objectives);

    HandToBotPilot(playerJet->Owner());
    DataRetrieval::Analytics::Instance().MatchResults(
        _analyticsInteractionId, matchData->online, TeamText(PlayerTeam()), winner == PlayerTeam(), score,
        pilot.FirstKill, pilot.Kills.Value, pilot.Deaths.Value, pilot.Targets.Value, pilot.MaxStreak(), pilot.Assists);
    OnMatchEnded(winner, score, 0, scores.MatchFinishedSoftCurrencyReward);
}

}  // namespace Aerovant::Gameplay::inline GameplayControllers

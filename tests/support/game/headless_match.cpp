/*
 * Builds a match in the current world and records what its controller reports through the HUD
 * interface and two events. The constructor stores the match data before it loads the scene, and
 * sets the controller up last; LetBotsPlay then steps until the end event fills `result`.
 */
#include "tests/support/game/headless_match.h"

#include "combat/match/jet_roles.h"
#include "content/aircraft/aircraft_catalogue.h"
#include "content/match/match_scene.h"
#include "content/tuning/tuning.h"
#include "tests/support/stepping.h"

namespace Testing {

Metagame::MatchData HeadlessMatch::Practice(TeamType playerTeam) {
    return {.teamSize = 3, .players = {{"Ace", "FR", 0}}, .isAttackMode = playerTeam == TeamType::Attacker};
}

HeadlessMatch::HeadlessMatch(const Metagame::MatchData& data) : _caches(Content::Tuning(), _ticks) {
    // Takes the first aircraft of the tuning, whichever it is, so the tuning must hold at least
    // one.
    const std::string& aircraft = Content::Tuning().Aircrafts().Aircrafts().begin()->first;
    _caches.Aircrafts().SetOwnedAircrafts(
        {{"owned", aircraft, true, Metagame::MetagameAircraftsCache::DefaultAircraftUpgrades()}});
    WorldState<Metagame::MatchData>() = data;

    Scenes::Get().Register("MatchScene", Content::BuildMatchScene);
    Scenes::Get().Load("MatchScene");
    _controller = Scenes::Get().FindComponent<MatchController>();
    // Both handlers are added before Setup, so that a failure reported during that call is
    // recorded too.
    _controller->OnStartFailed.Add(*this, [this] { hasFailed = true; });
    _controller->OnMatchEnded.Add(*this, [this](TeamType winner, int xp, int hard, int soft) {
        result = {winner, xp, hard, soft};
    });
    _controller->Setup(Content::Tuning(), Content::AircraftPrefabs(), _caches, this, 0);
}

double HeadlessMatch::LetBotsPlay() {
    HandToBotPilot(Player());
    const double start = Time::Now();
    if (!StepUntil([this] { return result.has_value(); }, 600)) throw std::runtime_error("The match did not end");
    return Time::Now() - start;
}

Task<> HeadlessMatch::CountDown() {
    co_await NextFrame();
}

}  // namespace Testing

/*
 * Leads a game from the main menu into a practice match and gives tests direct control over the
 * jets in it. The menus are worked through taps and waits in real time, while the match itself is
 * stepped. Once it runs, the helpers look up the jets in the current world at each call, so
 * nothing here has to be renewed after a restart.
 */
#include "tests/support/game/match_journey.h"

#include "combat/bots/jet_ai_system.h"
#include "combat/match/match_controller.h"
#include "engine/core/scenes.h"
#include "services/clock/app_date_time.h"

namespace Testing {

void MatchJourney::Start(std::string tuning) {
    // Must come before the launch: the backend gets its copy of the options when it is created,
    // and a later launch keeps that backend.
    backendOptions.tuning = std::move(tuning);
    LaunchToHangar();
    if (!WaitUntil(Orlo::AppDateTime::Validated)) throw std::runtime_error("The clock was never validated");
}

void MatchJourney::Restart() {
    Relaunch();
    if (!WaitUntil(Orlo::AppDateTime::Validated)) throw std::runtime_error("The clock was never validated");
}

void MatchJourney::OpenBattleScreen() {
    // With a backend present no launch happens, so the main menu must be showing or on its way.
    if (!backend) LaunchToHangar();
    TapWhenReady("HangarView/BattleButton");
    WaitFor("BattleView");
}

void MatchJourney::EnterPractice(TeamType side) {
    OpenBattleScreen();
    Driver::Tap("PracticeButton");
    Driver::Tap(side == TeamType::Attacker ? "AttackButton" : "DefendButton");
    WaitFor("Countdown");
}

void MatchJourney::SitOutCountdown() {
    if (!StepUntil([] { return Driver::IsShown("Hud"); })) throw std::runtime_error("The countdown never ended");
    Step();
}

void MatchJourney::GroundBots() {
    // Covers slots 1 to 5; slot 0 keeps its systems.
    for (int slot = 1; slot < 6; ++slot) {
        Bot(slot).Require<JetAISystem>().SetEnabled(false);
        Bot(slot).Require<AutoShootSystem>().SetEnabled(false);
        Bot(slot).Require<BasicMoveSystem>().SetEnabled(false);
    }
}

void MatchJourney::StartQuietPractice(TeamType side) {
    EnterPractice(side);
    // Done while the countdown is still on, before the bots have any match time to act in.
    GroundBots();
    SitOutCountdown();
}

GameplayView& MatchJourney::Hud() {
    return Driver::Require("GameplayView").Require<GameplayView>();
}

Object& MatchJourney::Player() {
    return ComponentsContainer<PlayerJetComponent>::First().Owner();
}

Object& MatchJourney::Bot(int slot) {
    return Scenes::Get().FindComponent<MatchController>()->bots.at(slot)->Owner();
}

void MatchJourney::PutAhead(Object& jet, Vec3 offset) {
    // The offset goes through the player's transform, so it turns with the jet: {0, 0, 50} lies
    // ahead whichever way the player faces. Clearing the velocity keeps earlier motion from
    // carrying the jet away.
    jet.SetPosition(Player().WorldTransform().Point(offset));
    jet.Require<PhysicsComponent>().velocity = {};
}

void MatchJourney::Destroy(Object& victim, const Object* killer, Weapon weapon) {
    Culprit source;
    // Without a killer `source` stays empty and `weapon` goes unused.
    if (killer) {
        source.emplace();
        source->playerId = killer->Require<IdComponent>().id;
        source->playerName = killer->Require<NameComponent>().playerName;
        source->team = killer->Require<TeamComponent>().TeamType;
        source->weapon = weapon;
    }
    auto& health = victim.Require<HealthComponent>();
    // Asks for as much damage as there is health left, so a victim with 70 left takes a hit of 70.
    health.TakeDamage(health.Health(), source);
}

void MatchJourney::SinkConvoy() {
    for (const Ship* ship : ComponentsContainer<Ship>::ListIterator()) {
        for (const Ref<ShipPart>& part : ship->ShipParts()) {
            if (part->Owner().IsActiveInHierarchy()) Destroy(part->Owner(), &Player());
        }
    }
}

void MatchJourney::HoldKeys(std::initializer_list<Key> keys, double seconds) {
    // All keys go down before the first step, so that they count as held together.
    for (const Key key : keys) Input::Get().QueueKey(key, true);
    StepFor(seconds);
    for (const Key key : keys) Input::Get().QueueKey(key, false);
    Step(2);  // a key's finger reaches the screen one frame after the key
}

std::string MatchJourney::TextsIn(const Object& node) {
    std::string joined;
    node.ForEachInChildren<Ui::Text>([&](const Ui::Text& text) {
        // The space depends on what is already joined, so "A" and "B" give "A B" with none in
        // front.
        if (text.IsLive()) joined += (joined.empty() ? "" : " ") + text.Value();
    });
    return joined;
}

}  // namespace Testing

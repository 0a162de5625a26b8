/*
 * Plays whole matches without a screen and checks how they start, fail to start, end and are
 * scored. WorldTest cases build their own match or scene, while Match cases share the one from
 * CombatTest and reach its ships through a reference to the controller's objectives. Kills and
 * sinkings are dealt as damage with a culprit, so the score follows from who hit whom and in what
 * order. The result is read after a further Step.
 */
#include "combat/targeting/jet_target_system.h"
#include "content/match/match_scene.h"
#include "tests/combat/combat_test.h"

namespace Testing {
namespace {

using enum TeamType;

class Match : public CombatTest {
protected:
    Match() {
        // Each rule pays in its own decimal place, so a single total shows how often each one
        // counted. Kills, first kills and streaks pay defenders double, which would expose a score
        // worked out with the wrong team's rules.
        tuning.scoreData->Load({.AttackerScorePerKill = 1,
                                .AttackerScorePerFirstKill = 10,
                                .AttackerScorePerStreak = 100,
                                .AttackerScorePerAssist = 1'000,
                                .AttackerScorePerTarget = 10'000,
                                .AttackerScorePerObjective = 1'000'000,
                                .DefenderScorePerKill = 2,
                                .DefenderScorePerFirstKill = 20,
                                .DefenderScorePerStreak = 200,
                                .DefenderScorePerTargetSecured = 10'000,
                                .DefenderScorePerObjectiveSecured = 1'000'000,
                                .MatchFinishedSoftCurrencyReward = 7});
    }

    static void Kill(const Object& victim, const Object& killer) { HealthOf(victim).TakeDamage(9999, By(killer)); }

    // A ship has no health of its own here: it goes down once its four parts are destroyed, and
    // each part is credited to the attacker.
    static void Sink(const Ship& ship, const Object& attacker) {
        for (const auto& part : ship.parts) Kill(part->Owner(), attacker);
    }

    std::vector<Ref<Ship>>& ships = match.Controller().objectives;
};

TEST_F(WorldTest, APracticeMatchFillsTheSlotsWithBotsAndBringsAnEnemyWithinReach) {
    for (const auto& [team, other] : {std::pair(Attacker, Defender), {Defender, Attacker}}) {
        HeadlessMatch match(HeadlessMatch::Practice(team));
        // Time stands still during the countdown that follows the start.
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_EQ(match.pilots.size(), 6);
        for (size_t slot = 0; slot < 6; ++slot) {
            EXPECT_EQ(match.pilots[slot].Name, slot == 0 ? "Ace" : fmt::format("Bot {}", slot + 1));
            // Even slots go to the player's team and odd ones to the other, three each.
            EXPECT_EQ(match.pilots[slot].Team, slot % 2 == 0 ? team : other);
        }

        const auto& aim = match.Player().Require<TargetAimComponent>();
        // No input is given, so the bots' own flying has to bring an enemy into the player's aim.
        EXPECT_TRUE(StepUntil([&] { return aim.CurrentTarget() != nullptr; }, 20));
    }
}

TEST_F(WorldTest, LeavingDuringTheCountdownLetsTimeRunAgainAndEmptiesTheRegistries) {
    const HeadlessMatch match(HeadlessMatch::Practice(Attacker));
    // An empty scene is enough to unload the match while its countdown still holds time at 0.
    Scenes::Get().Register("Elsewhere", [](Scene&) {});
    Scenes::Get().Load("Elsewhere");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TargeteableComponent::TargeteablesPool(), testing::IsEmpty());
    EXPECT_THROW(ComponentsContainer<IdComponent>::First(), std::out_of_range);
    // The failed lookup above both throws and logs, so its error is taken from the log here.
    EXPECT_EQ(log.TakeErrors("No component found for type T"), 1);
}

TEST_F(WorldTest, AMatchSceneThatIsNotSetUpNeverEnds) {
    WorldState<Metagame::MatchData>() = HeadlessMatch::Practice(Attacker);
    Scenes::Get().Register("MatchScene", Content::BuildMatchScene);
    Scenes::Get().Load("MatchScene");
    MatchController& controller = *Scenes::Get().FindComponent<MatchController>();
    int ends = 0;
    controller.OnMatchEnded.Add(controller, [&](auto...) { ++ends; });
    // With every ship switched off no active objective is left, which must not pass for a victory.
    for (const Ref<Ship>& ship : controller.objectives) ship->Owner().SetActive(false);
    Step(3);
    EXPECT_EQ(ends, 0);
}

TEST_F(WorldTest, AMatchThatCannotStartSaysSo) {
    Metagame::MatchData data = HeadlessMatch::Practice(Attacker);
    // One past the last of the six slots, 0 to 5.
    data.playerIndex = 6;
    const HeadlessMatch match(data);
    Step(3);
    EXPECT_TRUE(match.hasFailed);
    EXPECT_EQ(log.TakeErrors("no slot 6"), 1);
}

TEST_F(Match, SinkingEveryShipWinsItForTheAttackers) {
    Kill(enemy, player);
    Kill(otherEnemy, player);
    // Ends the player's streak at 2. The kill after this starts a new streak of 1, and the longer
    // one is what pays.
    Kill(player, match.Bot(5));
    // The player's 60 and then the ally's 50 bring the bot down, so the kill is the ally's and the
    // player gets the assist.
    HealthOf(match.Bot(5)).TakeDamage(60, By(player));
    HealthOf(match.Bot(5)).TakeDamage(50, By(ally));
    enemy.Require<JetHealthSystem>().DoRespawnJet();
    Kill(enemy, player);
    // This was the ally's own first kill, but the player had already made the first of the match.
    EXPECT_FALSE(ally.Require<ScoreComponent>().FirstKill);

    player.Require<HybridMoveSystem>().SetEnabled(true);
    Sink(*ships[0], player);
    // The ally's ship counts towards the victory but not in the player's score, which has two
    // ships.
    Sink(*ships[1], ally);
    Step();
    EXPECT_FALSE(match.result);
    Sink(*ships[2], player);
    Step();

    // 2 ships, 8 parts, 1 assist, a streak of 2, the first kill and 3 kills.
    EXPECT_THAT(match.result, testing::Optional(testing::FieldsAre(Attacker, 2'081'213, 0, 7)));
    // Once the match is over the AI flies the player's jet, on the basic movement in place of the
    // hybrid one.
    EXPECT_TRUE(player.Require<JetAISystem>().IsEnabled());
    EXPECT_TRUE(player.Require<BasicMoveSystem>().IsEnabled());
    EXPECT_FALSE(player.Require<HybridMoveSystem>().IsEnabled());
}

TEST_F(Match, TheConvoysArrivalWinsItForTheDefenders) {
    Kill(ally, enemy);
    Kill(enemy, player);
    // One part here and four with ships[0] leave 12 - 5 = 7 parts for the defenders to secure.
    Kill(ships[1]->parts[0]->Owner(), player);
    Sink(*ships[0], player);
    const float frozenEta = ships[0]->FollowPath().Eta();
    StepFor(9.9);
    EXPECT_EQ(ships[0]->FollowPath().Eta(), frozenEta);
    EXPECT_NEAR(ships[0]->Owner().Position().y, -30, 0.1f);
    // The match clock runs on although the sunk ship's own arrival time has stopped.
    EXPECT_NEAR(match.timer, frozenEta - 9.9f, 0.03f);
    StepFor(0.2);
    // About ten seconds after sinking the ship is removed. Its place in the list stays, as an
    // empty Ref.
    EXPECT_FALSE(ships[0]);

    // Moves this one ship along by hand instead of playing out the voyage. Its arrival ends the
    // match while ships[2] is still under way.
    FollowPath& route = ships[1]->FollowPath();
    while (route.Eta() > 0) route.FixedUpdate();
    Step();
    EXPECT_THAT(ships[1]->Owner().Position(), IsAt(route.path.PointAt(1)));
    // The lost match pays the player 1, for the one kill. The five parts destroyed would have
    // added 50,000.
    EXPECT_THAT(match.result, testing::Optional(testing::FieldsAre(Defender, 1, 0, 7)));
    // 2 ships and 7 parts secured, a streak of 1, the first kill and 1 kill.
    EXPECT_EQ(FinalScore(tuning.Scores().RemoteConfig(), enemy.Require<ScoreComponent>(), Defender, Defender, ships),
              2'070'222);
}

TEST(Path, EqualFractionsAreEqualLengthsWhateverTheSpacingOfThePoints) {
    const Path straight({{0, 0, 0}, {10, 0, 0}, {40, 0, 0}, {100, 0, 0}});
    // A quarter of the length is 25, halfway between the points at 10 and 40. Counting by points,
    // 0.25 of three segments would give 7.5 instead.
    EXPECT_THAT(straight.PointAt(0.25f), IsAt({25, 0, 0}));
    // A fraction above 1 stops at the end of the path.
    EXPECT_THAT(straight.PointAt(7), IsAt({100, 0, 0}));

    const Path arch({{-100, 0, 0}, {0, 0, 50}, {100, 0, 0}});
    EXPECT_THAT(arch.PointAt(0.5f), IsAt({0, 0, 50}));
    EXPECT_THAT(arch.RotationAt(0.5f) * Axis::Forward, IsAt(Axis::Right));
}

}  // namespace
}  // namespace Testing

/*
 * Checks the bots at three scales: the stick input from a single pilot update, the states and
 * launches over simulated seconds, and the outcome of 20 whole matches. BotPilot wakes the AI of
 * one enemy that CombatTest left switched off, while its movement stays off, so the tests place
 * the jet themselves. The whole matches need no fixture and build a fresh World for each seed.
 */
#include "combat/weapons/missile.h"
#include "tests/combat/combat_test.h"

namespace Testing {
namespace {

/// The enemy's pilot is awake, though its jet hangs still, and the player is all that it can attack.
class BotPilot : public CombatTest {
protected:
    BotPilot() {
        // Even slots fly on the player's side. Left visible, either could draw the pilot away from
        // the player, and the expected stick values would no longer hold.
        TargetOf(ally).HideTarget = TargetOf(match.Bot(4)).HideTarget = true;
        Retune(*tuning.botBehaviourData, [](auto& config) {
            config.MovementPreciseness = 2;
            config.DangerousHeightLimit = 50;
            config.MinimumFallThreshold = 0.05f;
            config.MaxTimeTailing = 100;
        });
        pilot.SetEnabled(true);
    }

    // Members are initialised before the constructor body runs, so the pilot is already bound when
    // the body enables it.
    JetAISystem& pilot = enemy.Require<JetAISystem>();
};

TEST_F(BotPilot, SteersAtItsTargetAndPullsUpWhenLow) {
    // Hold faces the enemy along +z, so an offset is also the target's place in the pilot's own
    // axes. The direction is scaled by the MovementPreciseness of 2: {280, 0, 960} has length
    // 1000, and 2 x 0.28 is 0.56. Ahead, the result is cut to 1, so 2 x -0.8 becomes -1. Behind,
    // the sideways part is normalised by itself and not cut: {-300, -400} / 500 x 2 is {-1.2,
    // -1.6}.
    const struct {
        float height;
        Vec3 offset;
        Vec2 stick;
    } cases[] = {{1000, {280, 0, 960}, {0.56f, 0}},
                 {1000, {0, -800, 600}, {0, -1}},
                 {1000, {-300, -400, -900}, {-1.2f, -1.6f}},  // behind: a forced turn
                 {25, {0, 0, 2000}, {0, 0.2358f}},            // aims at a height of 262.5
                 {45, {300, -495, -900}, {1.2f, 3.2f}}};      // behind and below, but too low to follow
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Hold(enemy, {0, test.height, 8000});
        Hold(player, enemy.Position() + test.offset);
        // Hold has just switched the pilot off, so its update is called directly.
        pilot.SystemUpdate();
        EXPECT_THAT(Vec3(enemy.Require<JetSteerComponent>().input, 0), IsAt(Vec3(test.stick, 0)));
    }

    // The nose points down and towards -z, so the jet's up axis is {0, 0.8, -0.6}. The level
    // target has 0.6 along it, which doubles to 1.2 and is cut to 1.
    Hold(enemy, Arena, {0, -0.6f, -0.8f});
    Hold(player, Arena + Vec3(0, 0, -900));
    pilot.SystemUpdate();
    EXPECT_NEAR(enemy.Require<JetSteerComponent>().input.y, 1, 1e-3f) << "it pulls out of a dive on any heading";
}

TEST_F(BotPilot, BreaksOffWhenCloseAndComesBack) {
    const auto& state = enemy.Require<JetAIStateComponent>();
    enemy.SetPosition(Arena - Vec3(0, 0, tuning.BotBehaviour().WithdrawOnDistance() - 1));
    Step();
    EXPECT_EQ(state.CurrentState(), JetAIStateType::Idle);

    enemy.SetPosition(Arena + Vec3(0, 0, 5000));
    // The idle time may be stretched by up to the variance. This wait ends 0.1 s before the
    // shortest idle time, and the next one 0.1 s after the longest.
    StepFor(tuning.BotBehaviour().MaxTimeIdling() - 0.1f);
    EXPECT_EQ(state.CurrentState(), JetAIStateType::Idle);
    StepFor(tuning.BotBehaviour().MaxTimeIdlingVariance() + 0.2f);
    EXPECT_EQ(state.CurrentState(), JetAIStateType::Tailing);
}

TEST_F(BotPilot, FiresOneMissileAtATimeAndNoneWhileDead) {
    std::vector<double> launches;
    enemy.Require<JetMissileSystem>().OnShot.Add(*this, [&](MissileComponent&) { launches.push_back(Time::Now()); });
    enemy.SetPose(Arena - Vec3(0, 0, 1000), {});
    ASSERT_TRUE(StepUntil([&] { return launches.size() == 2; }));
    EXPECT_LT(HealthOf(player).Health(), HealthOf(player).MaxHealth());
    // A gap of over 2 s beyond the cooldown shows that the cooldown alone does not set the pace.
    EXPECT_GT(launches[1] - launches[0], tuning.BotBehaviour().MissilesOnPlayerCooldown() + 2);

    // The large health keeps the player alive as a target, and the enemy's single life rules out
    // its respawn, so its death is what must stop the launches.
    HealthOf(player).Initialize(9999, 1);
    HealthOf(enemy).Lives = 1;
    HealthOf(enemy).TakeDamage(9999, {});
    StepFor(30);
    EXPECT_EQ(launches.size(), 2);
}

TEST(BotMatches, EachSideWinsItsShareOfFightsWithGunsAndMissiles) {
    constexpr int Matches = 20;
    int attackerWins = 0, shipsSunk = 0;
    std::map<Weapon, size_t> deaths;
    for (uint64_t seed = 1; seed <= Matches; ++seed) {
        const LogRecorder log;
        // The seed fixes the random numbers of a match, and its parity alternates the player's
        // side, giving ten matches to each.
        World world({.randomSeed = seed});
        HeadlessMatch match(HeadlessMatch::Practice(seed % 2 ? TeamType::Attacker : TeamType::Defender));
        EXPECT_LE(match.LetBotsPlay(), 300);

        attackerWins += match.result->winner == TeamType::Attacker;
        for (const auto& death : match.deaths) ++deaths[death.weapon];
        for (const auto& ship : match.Controller().objectives) shipsSunk += !ship || ship->AlivePartCount() == 0;
    }
    EXPECT_GE(attackerWins, Matches / 4);
    EXPECT_GE(Matches - attackerWins, Matches / 4);
    EXPECT_GE(shipsSunk, Matches);
    EXPECT_GE(deaths[Weapon::Rifle], Matches);
    EXPECT_GE(deaths[Weapon::Missile], Matches);
    // Deaths without a weapon must stay below a tenth of these three kinds together: 10 of them
    // would need more than 90 by gun and missile.
    EXPECT_LT(deaths[Weapon::None] * 9, deaths[Weapon::Rifle] + deaths[Weapon::Missile]);
}

}  // namespace
}  // namespace Testing

/*
 * Follows damage from the tally of who dealt it through death and respawn to crashes and wrecks.
 * The assist check drives a bare HealthComponent; the others act on jets of the running match, by
 * TakeDamage or by bringing them into contact, and read the recorded deaths and components after
 * some steps. Waits for a respawn are computed from the tuned time, so they keep fitting when that
 * value changes.
 */
#include "combat/damage/spawn_point_controller.h"
#include "combat/effects/aerial_explosion.h"
#include "combat/effects/broken_jet_system.h"
#include "tests/combat/combat_test.h"

namespace Testing {
namespace {

using Damage = CombatTest;

TEST(Health, TheAssistGoesToWhoeverDealtMostIfThatIsHalfTheHealth) {
    // Damage adds up per player id, and the bar is 50 of the 100 health: 49 falls short, while a's
    // two hits of 25 just reach it. Damage beyond the health still counts, as with 55 + 60. At 60
    // each, the expected name is b, whose hit came first.
    const struct {
        std::vector<std::pair<const char*, float>> hits;
        std::optional<std::string> assistant;
    } cases[] = {{{}, {}},
                 {{{"a", 49}, {"b", 49}}, {}},
                 {{{"a", 25}, {"b", 10}, {"a", 25}}, "a"},
                 {{{"a", 55}, {"b", 60}}, "b"},
                 {{{"b", 60}, {"a", 60}}, "b"}};
    HealthComponent health;
    health.Initialize(100, 1);
    for (const auto& test : cases) {
        // One component serves all cases, so Reset has to clear the tally as well as the health.
        health.Reset();
        for (const auto& [id, damage] : test.hits) {
            DamageSource source;
            source.playerId = id;
            health.DoTakeDamage(damage, source);
        }
        EXPECT_EQ(health.GetAssistant(), test.assistant) << &test - cases;
    }
}

TEST_F(Damage, AJetDiesOnceAndRespawnsAtItsPointUntilItsLivesAreOut) {
    auto& reactions = player.Require<JetHealthSystem>();
    HealthComponent& health = HealthOf(player);
    health.Lives = 2;
    health.TakeDamage(9999, By(enemy));
    // This hit lands on a jet that is already dead and must neither take a second life nor record
    // another death.
    health.TakeDamage(9999, By(otherEnemy));
    EXPECT_EQ(health.Lives, 1);
    EXPECT_EQ(match.deaths.size(), 1);
    EXPECT_EQ(player.Require<ScoreComponent>().Deaths.Value, 1);
    EXPECT_TRUE(TargetOf(player).HideTarget);

    StepFor(tuning.PlayerHealth().TimeToRespawn() - 0.1f);
    EXPECT_TRUE(reactions.IsWaitingToRespawn());
    StepFor(0.2);
    const Object& point = *ComponentsContainer<SpawnPointController>::First().AttackersSpawnPoints[0];
    EXPECT_THAT(player.Position(), IsAt(point.Position()));
    EXPECT_THAT(player.Forward(), IsAt(point.Forward()));
    // The speed of 93.15 is half of the 186.3 that the flight tests expect as maxVelocity.
    EXPECT_THAT(player.Require<PhysicsComponent>().velocity, IsAt(point.Forward() * 93.15f, 0.01f));
    EXPECT_EQ(health.Health(), health.MaxHealth());

    health.TakeDamage(9999, {});
    StepFor(tuning.PlayerHealth().TimeToRespawn() + 1);
    EXPECT_FALSE(reactions.IsAlive());
}

TEST_F(Damage, AnInstantRespawnEndsTheWait) {
    HealthOf(player).TakeDamage(9999, {});
    player.Require<JetHealthSystem>().RespawnJet();
    Hold(player, Arena);
    // If the first wait were still running, it would end in this time and move the player from
    // Arena to its spawn point.
    StepFor(tuning.PlayerHealth().TimeToRespawn() + 1);
    EXPECT_THAT(TargetOf(player).AimPoint(), IsAt(Arena));
}

TEST_F(Damage, TouchingAnythingIsACrashExceptBetweenBots) {
    const Vec3 island = Scenes::Get().FindObject("Island")->Position();
    Hold(player, island + Vec3(0, 60, -600));
    // Hold zeroes the velocity and disables movement, so both are set after it. At 180 a second,
    // the 600 units to the island's centre take 3.3 s, within the limit of 4 s.
    player.Require<PhysicsComponent>().velocity = {0, 0, 180};
    player.Require<BasicMoveSystem>().SetEnabled(true);
    Hold(ally, {0, 0, 8000});
    ASSERT_TRUE(StepUntil([&] { return match.deaths.size() == 2; }, 4));
    EXPECT_FALSE(match.deaths[1].cause);
    EXPECT_EQ(match.deaths[1].target.Name, "Ace");

    for (Object* bot : {&enemy, &otherEnemy}) {
        Hold(*bot, Arena);
        // Hold switched the AI off; with it running again, two piloted bots share one place and
        // must both survive.
        bot->Require<JetAISystem>().SetEnabled(true);
    }
    Step(3);
    EXPECT_EQ(match.deaths.size(), 2);
    // The player died at the island, so it has to be alive again before its contact with the bots
    // can count.
    player.Require<JetHealthSystem>().DoRespawnJet();
    Hold(player, Arena);
    Step(3);
    EXPECT_FALSE(enemy.Require<JetHealthSystem>().IsAlive());
}

TEST_F(Damage, AHeavyHitLeavesAWreckWhoseExplosionEndsEvenInAPause) {
    const auto wreck = [] { return Scenes::Get().FindComponent<BrokenJetSystem>(); };
    HealthOf(enemy).TakeDamage(20, {});
    EXPECT_FALSE(wreck());
    // The baseline is taken before the wreck exists, so the last check finds whatever the wreck or
    // its explosion leaves behind.
    const size_t objects = Scenes::Get().ObjectCount();

    enemy.Require<PhysicsComponent>().velocity = {50, 70, 0};
    HealthOf(enemy).TakeDamage(9999, {});
    StepFor(1);
    EXPECT_THAT(wreck()->Owner().Position(), IsAt(enemy.Position() + Vec3(50, -100, 0), 0.2f));

    // The explosion is expected to be the newest root object. A Ref turns false once its object is
    // destroyed, which is how its end is seen below.
    const Ref<Object> explosion = Scenes::Get().Active().Roots().back();
    ASSERT_TRUE(explosion->Get<AerialExplosion>());
    Time::SetScale(0);
    StepFor(4.1);
    EXPECT_FALSE(explosion);
    Time::SetScale(1);
    StepFor(4.1);
    EXPECT_EQ(Scenes::Get().ObjectCount(), objects);
}

}  // namespace
}  // namespace Testing

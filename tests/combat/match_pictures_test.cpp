/*
 * Plays one attack run on a convoy ship and takes a screenshot at each stage: chase, missile,
 * explosion and sinking. Each stage builds on the state the one before it left, so the order and
 * the waits matter.
 */
#include "combat/weapons/jet_flare_system.h"
#include "tests/combat/combat_test.h"
#include "tests/support/game/driver.h"

namespace Testing {
namespace {

TEST_F(CombatTest, AnAttackRunIsDrawnFromTheChaseToTheSinking) {
    Driver::SetScreenSize(1280, 720);
    const Ship& ship = *match.Controller().objectives[1];
    // The offset is added to the ship's position at the moment of the call, so a later run still
    // starts near a ship that has moved.
    const auto flyIn = [&](Object& jet, Vec3 offset, Vec3 direction) {
        Hold(jet, ship.Owner().Position() + offset, direction);
        jet.Require<PhysicsComponent>().velocity = jet.Forward() * 130.f;
        jet.Require<BasicMoveSystem>().SetEnabled(true);
    };
    StepFor(8);

    flyIn(player, {-650, 170, -420}, {1, -0.08f, 0.45f});
    flyIn(enemy, {-440, 175, -290}, {1, -0.05f, 0.5f});
    StepFor(1);
    Driver::Screenshot("match-chase");

    // Leaves the enemy so little health that the one missile ends it.
    HealthOf(enemy).Initialize(10, 1);
    player.Require<JetMissileSystem>().TryShoot(&TargetOf(enemy));
    StepFor(0.7);
    Driver::Screenshot("match-missile");

    ASSERT_TRUE(StepUntil([&] { return !match.deaths.empty(); }, 3));
    EXPECT_EQ(match.deaths[0].weapon, Weapon::Missile);
    StepFor(0.3);
    Driver::Screenshot("match-explosion");

    for (const auto& part : ship.parts) part->healthComponent->TakeDamage(9999, By(player));
    StepFor(1.2);
    flyIn(player, {-190, 80, -330}, {0.4f, -0.1f, 1});
    StepFor(1);
    EXPECT_LT(ship.Owner().Position().y, -5);
    Driver::Screenshot("match-sinking");
}

}  // namespace
}  // namespace Testing

/*
 * Tests targeting, gun, missiles, flares and launchers on jets that are held at chosen places
 * around Arena. A test usually sets the tuning first, then holds the jets, fires, and steps until
 * the shot has landed or expired. The fixture keeps references to the player's components and
 * counts hits and misses through the missile system's events. Many cases sit just inside and just
 * outside a limit, so a change in tuning or in a comparison shows up.
 */
#include "combat/targeting/jet_target_system.h"
#include "combat/weapons/bullet.h"
#include "combat/weapons/missile.h"
#include "content/match/match_tuning.h"
#include "tests/combat/combat_test.h"

namespace Testing {
namespace {

class Weapons : public CombatTest {
protected:
    Weapons() {
        missiles.OnHit.Add(*this, [this] { ++hits; });
        missiles.OnMiss.Add(*this, [this] { ++misses; });
    }

    // Catches the missile through OnShot, as Shoot returns none. The subscription is tied to
    // listening and ends with this call, which matters because the handler writes to a local. The
    // Ref turns empty once the missile is gone, and tests use that to see it end.
    Ref<MissileComponent> FireAt(const Object* target) {
        Ref<MissileComponent> fired;
        Scope listening;
        missiles.OnShot.Add(listening, [&](MissileComponent& missile) { fired = missile; });
        missiles.Shoot(target ? &TargetOf(*target) : nullptr);
        return fired;
    }

    static void FireOneBullet(const Object& jet) {
        auto& gun = jet.Require<MachineGunSystem>();
        // Shoot is called by hand between start and stop, so one bullet leaves without waiting for
        // the gun's own rhythm.
        gun.StartShooting(gun.jetWeaponData->BulletPrefab(), nullptr);
        gun.Shoot();
        gun.StopShooting();
    }

    static float DamageTo(const Object& entity) { return HealthOf(entity).MaxHealth() - HealthOf(entity).Health(); }

    JetTargetSystem& scanner = player.Require<JetTargetSystem>();
    TargetAimComponent& aim = player.Require<TargetAimComponent>();
    JetMissileSystem& missiles = player.Require<JetMissileSystem>();
    // A reference to the shared match tuning, so Retune on it changes the bullets that the guns
    // fire.
    BulletData& bullet = Content::FixedMatchTuning::Get().bullet;
    int hits = 0;
    int misses = 0;
};

TEST_F(Weapons, TheScanSortsEnemiesByRangeConeAndSight) {
    const JetWeaponConfig& weapons = tuning.PlayerWeapons().RemoteConfig();
    const float gunRange = weapons.MachineGun.MaxDistance;
    const auto offNose = [](float degrees) { return AngleAxis(degrees, Axis::Up) * Vec3(0, 0, 500); };
    const struct {
        Vec3 offset;
        // The three are separate: a target can be in the gun's cone without being fired at, or in
        // sight but out of the gun's reach. The flags are compared with list sizes, where true
        // stands for one target.
        bool isInGunCone, isFiredAt, isInSight;
    } cases[] = {{{0, 0, gunRange}, true, true, true},
                 {{0, 0, gunRange + 1}, false, false, true},
                 {{0, 0, weapons.Missile.Range + 1}, false, false, false},
                 {offNose(weapons.MachineGun.Angle - 1), true, false, true},
                 {offNose(weapons.MachineGun.Angle + 1), false, false, true},
                 {offNose(weapons.Missile.Angle + 1), false, false, false},
                 {{0, 0, -200}, false, false, false}};
    // The ally hovers in front of every enemy position ahead, and must neither be listed nor block
    // the view.
    Hold(ally, Arena + Vec3(0, 0, 100));
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Hold(enemy, Arena + test.offset);
        scanner.SystemUpdate();
        EXPECT_EQ(scanner.MachineGunTargets().size(), test.isInGunCone);
        EXPECT_EQ(bool(aim.CurrentMachineGunTarget), test.isFiredAt);
        EXPECT_EQ(scanner.TargeteablesInSight().size(), test.isInSight);
    }

    const Vec3 island = Scenes::Get().FindObject("Island")->Position();
    // The island lies midway between the two jets and hides them from each other.
    Hold(player, island + Vec3(0, 30, -450));
    Hold(enemy, island + Vec3(0, 30, 450));
    scanner.SystemUpdate();
    EXPECT_TRUE(TargetOf(enemy).IsPlayerVisionBlocked);
    EXPECT_THAT(scanner.TargeteablesInSight(), testing::IsEmpty());
}

TEST_F(Weapons, TheAimSphereSitsBetweenTheTargetAndItsLeadPoint) {
    Retune(bullet, [](auto& config) { config.BulletVelocity = 1000; });
    Retune(*tuning.playerWeaponData, [](auto& config) {
        config.MachineGun.TargetSpherePosLerp = 0.5f;
        config.MachineGun.TargetSphereMinRadius = 10;
        config.MachineGun.TargetSphereRadiusMultiplier = 1.2f;
    });
    Hold(enemy, Arena + Vec3(0, 0, 500));
    enemy.Require<PhysicsComponent>().velocity = {100, 0, 0};
    // Half a second of flight leads by 100 x (0.5 + 0.25). The sphere's centre is at 37.5 and its radius 45.
    EXPECT_THAT(scanner.GetLeadIndicatorWorldPosition(TargetOf(enemy)), IsAt(Arena + Vec3(75, 0, 500)));
    // The sphere reaches from 37.5 - 45 = -7.5 to 37.5 + 45 = 82.5, so -5 and 80 are inside while
    // -10 and 86 are outside.
    for (const auto& [x, isAiming] : {std::pair(-10, false), {-5, true}, {80, true}, {86, false}}) {
        Hold(player, Arena, Vec3(x, 0, 500));
        EXPECT_EQ(scanner.IsAimingAtTargetSphere(TargetOf(enemy)), isAiming) << x;
    }
}

TEST_F(Weapons, TheLockMovesToABetterTargetOnlyAfterAWhileButDropsALostOneAtOnce) {
    Hold(enemy, Arena + Vec3(100, 0, 900));
    StepFor(1);
    EXPECT_NEAR(aim.TimeAiming(), 1, 0.04f);

    // Dead ahead beats 100 to the side, but the lock has to hold until TimeToChangeTarget has
    // passed. The checks fall 0.1 seconds before and after that.
    Hold(otherEnemy, Arena + Vec3(0, 0, 900));
    StepFor(tuning.PlayerWeapons().Missile().TimeToChangeTarget - 0.1f);
    EXPECT_EQ(aim.CurrentTarget(), &TargetOf(enemy));
    EXPECT_TRUE(TargetOf(enemy).HasMissileLock());
    StepFor(0.2);
    EXPECT_EQ(aim.CurrentTarget(), &TargetOf(otherEnemy));
    EXPECT_FALSE(TargetOf(enemy).HasMissileLock());
    // The aiming time starts again with the new target instead of carrying over the second already
    // spent.
    EXPECT_LT(aim.TimeAiming(), 0.2f);

    HealthOf(otherEnemy).TakeDamage(9999, {});
    // Losing a target needs no such delay: one step is enough to fall back on the other enemy.
    Step();
    EXPECT_EQ(aim.CurrentTarget(), &TargetOf(enemy));
}

TEST_F(Weapons, TheGunFiresByItselfUntilItsTargetIsDeadOrGone) {
    auto& gun = player.Require<MachineGunSystem>();
    player.Require<AutoShootSystem>().SetEnabled(true);
    Hold(enemy, Arena + Vec3(0, 0, 300));
    ASSERT_TRUE(StepUntil([&] { return !match.deaths.empty(); }, 10));
    EXPECT_EQ(match.deaths[0].weapon, Weapon::Rifle);
    EXPECT_EQ(match.deaths[0].cause->Name, "Ace");
    EXPECT_EQ(DamageTo(player), 0);
    Step(2);
    EXPECT_FALSE(gun.Shooting());

    Hold(otherEnemy, Arena + Vec3(0, 0, 300));
    Step(2);
    EXPECT_TRUE(gun.Shooting());
    // Destroy removes the whole object, unlike the death above, so the gun has to cope with a
    // target that no longer exists.
    otherEnemy.Destroy();
    Step(3);
    EXPECT_FALSE(gun.Shooting());
}

TEST_F(Weapons, NoBulletIsFastEnoughToPassThroughAJetOrAShipPart) {
    Retune(bullet, [](auto& config) {
        // At 0.02 seconds a step the bullet covers 400 units, far more than its radius or a jet's
        // size.
        config.BulletVelocity = 20'000;
        config.BulletColliderRadius = 3;
    });
    const Object& part = match.Controller().objectives[0]->parts[0]->Owner();
    for (int shot = 1; shot <= 5; ++shot) {
        // Distances of 213, 296, 379, 462 and 545 place the target at different points within a
        // bullet's step, so a gap between two checks would let a shot through.
        const float distance = 130 + 83.f * static_cast<float>(shot);
        Hold(player, Arena);
        Hold(enemy, Arena + Vec3(0, 0, distance));
        FireOneBullet(player);
        Step(6);
        EXPECT_FLOAT_EQ(DamageTo(enemy), shot * bullet.BulletDamage());

        // The same distances again, diving at the ship part from straight above.
        Hold(player, part.Position() + Axis::Up * distance, -Axis::Up);
        FireOneBullet(player);
        Step(6);
        EXPECT_FLOAT_EQ(DamageTo(part), shot * bullet.BulletDamageToObjectives());
    }
}

TEST_F(Weapons, ShotsOutliveTheirShooter) {
    Hold(enemy, Arena + Vec3(0, 0, 600), -Axis::Forward);
    // Filled from the culprit of each hit, which has to be readable after the shooter's object is
    // gone.
    std::vector<std::string> attackers;
    HealthOf(player).OnDamage.Add(*this, [&](float, const Culprit& source) { attackers.push_back(source->playerId); });
    FireOneBullet(enemy);
    enemy.Require<JetMissileSystem>().Shoot(&TargetOf(player));
    enemy.Destroy();
    StepFor(4);
    EXPECT_THAT(attackers, testing::ElementsAre("", ""));
    EXPECT_FLOAT_EQ(DamageTo(player), bullet.BulletDamage() + tuning.BotMissile().Damage());
}

TEST_F(Weapons, AMissileFliesStraightThenTurnsTowardsItsTargetAndHits) {
    tuning.playerMissileData->Load({.AccelerationDelay = 1,
                                    .Damage = 30,
                                    .MissAngle = 60,
                                    .ReloadDelay = 1,
                                    .RotationDelay = 0.2f,
                                    .TargetSpeed = 300});
    Hold(enemy, Arena + Vec3(400, 0, 900));
    player.Require<PhysicsComponent>().velocity = {0, 0, 100};
    const Ref<MissileComponent> missile = FireAt(&enemy);
    auto& movement = missile->Owner().Require<MissileMovementSystem>();
    const Vec3 port = missile->Owner().Position();
    movement.FixedUpdate();
    // Speed rises from the jet's 100 to the target 300 over AccelerationDelay: 200 x 0.02 = 4 in
    // the first step. The missile then moves 104 x 0.02 = 2.08.
    EXPECT_FLOAT_EQ(missile->speed, 104);
    EXPECT_THAT(missile->Owner().Position(), IsAt(port + Vec3(0, 0, 2.08f)));

    StepFor(0.48);
    EXPECT_THAT(missile->Owner().Forward(), IsAt(Axis::Forward));
    // Stops at the first step that turns. RotationDelay sets the pace, 0.02 / 0.2 being a tenth of
    // the way per step.
    ASSERT_TRUE(StepUntil([&] { return missile->Owner().Forward().x > 0; }, 0.1));
    // A tenth of the way to (0.43, 0, 0.90).
    EXPECT_NEAR(missile->Owner().Forward().x, 0.0435f, 0.001f);

    ASSERT_TRUE(StepUntil([&] { return !missile; }, 6));
    EXPECT_EQ(DamageTo(enemy), 30);
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(TargetOf(enemy).TargetedMissiles(), testing::IsEmpty());
}

TEST_F(Weapons, AMissileThatLosesItsTargetMissesOnceAndExpires) {
    Hold(enemy, Arena + Vec3(0, 0, -500));
    const Ref<MissileComponent> missile = FireAt(&enemy);
    StepFor(1);
    // The missile gives up a target behind it within a second, and from then on the enemy no
    // longer counts it.
    EXPECT_THAT(TargetOf(enemy).TargetedMissiles(), testing::IsEmpty());
    // 1 + 13.9 = 14.9 seconds leaves it flying and 15.1 does not. Expiring must not add a second
    // miss to the one for the lost target.
    StepFor(13.9);
    EXPECT_TRUE(missile);
    StepFor(0.2);
    EXPECT_FALSE(missile);
    EXPECT_EQ(misses, 1);
}

TEST_F(Weapons, OneFlareDecoysEveryMissileInsideTheBand) {
    tuning.playerFlareData->Load({.Cooldown = 2, .MinDistance = 100, .MaxDistance = 400});
    Hold(enemy, Arena + Vec3(0, 0, 1000));
    std::vector<Ref<MissileComponent>> salvo;
    // One unit outside and one exactly on each end of the band. Shoot does not wait for a reload,
    // so four can go in a row before each is moved into place.
    for (const int distance : {99, 100, 400, 401}) {
        salvo.emplace_back(FireAt(&enemy))->Owner().SetPosition(enemy.Position() - Vec3(0, 0, distance));
    }
    auto& flares = enemy.Require<JetFlareSystem>();
    const int stock = flares.FlareCount();
    flares.Shoot();
    // Falls within the cooldown and must use up no flare.
    flares.Shoot();
    EXPECT_THAT(TargetOf(enemy).TargetedMissiles(), testing::ElementsAre(salvo[0].Get(), salvo[3].Get()));
    EXPECT_EQ(misses, 2);
    EXPECT_EQ(flares.FlareCount(), stock - 1);

    // More tries than flares, each after the cooldown. The last ones find the stock empty, and
    // then must neither go below 0 nor start a cooldown.
    for (int i = 0; i < stock + 3; ++i) {
        StepFor(2.1);
        flares.Shoot();
    }
    EXPECT_EQ(flares.FlareCount(), 0);
    EXPECT_EQ(flares.Cooldown(), 0);
}

TEST_F(Weapons, LaunchersReloadFromTheStockAndStayShutWhileDead) {
    Retune(*tuning.playerMissileData, [](auto& config) { config.ReloadDelay = 2; });
    auto& launchers = player.Require<MissileReloadComponent>();
    // Both launchers start uncharged. The first has one missile in stock, and the second has -1, a
    // stock that does not run down.
    launchers.slots = {{&tuning.PlayerMissile(), {0, 0}, 1}, {&tuning.PlayerMissile(), {0, 0}, -1}};
    int shots = 0;
    missiles.OnShot.Add(*this, [&](MissileComponent&) { ++shots; });

    StepFor(1);
    missiles.TryShoot(nullptr);
    EXPECT_EQ(shots, 0);
    // Half of the two-second reload is done, and the second charge waits for the first.
    EXPECT_THAT(launchers.slots[0].charges, testing::ElementsAre(testing::FloatNear(0.5f, 1e-3f), 0));
    StepFor(1.1);
    missiles.TryShoot(nullptr);
    StepFor(3);
    EXPECT_EQ(shots, 1);
    // With its stock spent the first launcher stays empty, while the other has charged without
    // being selected.
    EXPECT_THAT(launchers.slots[0].charges, testing::ElementsAre(0, 0));
    EXPECT_THAT(launchers.slots[1].charges, testing::ElementsAre(1, 1));

    launchers.currentSlotIndex = 1;
    missiles.TryShoot(nullptr);
    EXPECT_EQ(launchers.CurrentSlot().ammo, -1);
    HealthOf(player).TakeDamage(9999, {});
    // One charge is still left, so being dead is what stops this shot.
    missiles.TryShoot(nullptr);
    EXPECT_EQ(shots, 2);
}

}  // namespace
}  // namespace Testing

/*
 * Checks the flight models against hand-computed numbers, then the systems that depend on them:
 * model animation, tilt input, target scan, camera and speed lines. The Flight fixture loads fixed
 * control values and launches the player from a known state, and its tests call SystemFixedUpdate
 * directly, so one call is one step of 0.02 s. Tests on plain CombatTest keep the match's own
 * tuning. Where a system must react by itself, they advance the whole match with Step or StepFor.
 */
#include "app/data/preferences/settings.h"
#include "combat/cameras/jet_camera_system.h"
#include "combat/flight/gyro_system.h"
#include "combat/match/jet_roles.h"
#include "combat/targeting/jet_target_system.h"
#include "engine/core/input.h"
#include "tests/combat/combat_test.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

/// The first aircraft has a thrust of 9.80526 and turns 60 degrees a second.
class Flight : public CombatTest {
protected:
    // The values are fixed because the expected numbers below are worked out from them. The
    // support curve is 1 up to half of MaxHeight and falls to 0 at the top, so height 1000 has
    // full support and height 3000, at 0.75, has half.
    Flight() {
        tuning.basicControlsData->Load({.BrakingAgility = 2,
                                        .PitchSensitivity = 1,
                                        .YawSensitivity = 0.5f,
                                        .DragBraking = 0.5f,
                                        .DragIdle = 0.05f,
                                        .GravityForce = 20,
                                        .MaxHeight = 4000});
        tuning.basicControlsData->airSupportHeightCurve = Curve::Linear({{0.5f, 1}, {1, 0}});
        Launch(1000);
    }

    // Restores position, heading, speed and throttle, but leaves the stick and the brake as they
    // were; callers set those themselves.
    void Launch(float height) {
        player.SetPose({0, height, 0}, {});
        physics.velocity = {0, 0, 100};
        booster.input = 1;
    }

    PhysicsComponent& physics = player.Require<PhysicsComponent>();
    JetSteerComponent& steer = player.Require<JetSteerComponent>();
    JetBoosterComponent& booster = player.Require<JetBoosterComponent>();
    BasicMoveSystem& basic = player.Require<BasicMoveSystem>();
};

TEST_F(Flight, OneBasicStepAgreesWithTheFormulas) {
    // Thrust and drag balance at thrust x (1 - drag) / drag: 9.80526 x 0.95 / 0.05, or 19 times
    // the thrust, is 186.3.
    EXPECT_NEAR(physics.maxVelocity, 186.3f, 0.01f);

    // A step keeps 0.95^0.02 = 0.998975 of the velocity and gains 0.0194815 of the acceleration; braking, 0.986233
    // and 0.0137673.
    const struct {
        const char* name;
        Vec2 stick;
        Vec3 velocity;
        bool braking = false;
        float height = 1000;
    } cases[] = {{"level", {0, 0}, {0, 0, 100.0885f}},
                 {"yaw by 0.6 degrees", {1, 0}, {1.0461f, 0, 100.0830f}},
                 {"pitch by 1.2 degrees", {0, 1}, {0, 2.0921f, 100.0666f}},
                 {"braking doubles the turn", {1, 0}, {2.0654f, 0, 98.7366f}, true},
                 {"thin air halves thrust and turn, and sinks", {1, 0}, {0.5231f, -0.1948f, 99.9916f}, false, 3000}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Launch(test.height);
        steer.input = test.stick;
        booster.braking = test.braking;
        basic.SystemFixedUpdate();
        EXPECT_THAT(physics.velocity, IsAt(test.velocity));
        // The position moves by the new velocity, not by the one from before the step.
        EXPECT_THAT(player.Position(), IsAt(Vec3(0, test.height, 0) + test.velocity * 0.02f));
        EXPECT_THAT(player.Forward(), IsAt(Normalized(test.velocity)));
    }
}

TEST_F(Flight, TheModelEasesIntoItsBankAndMovesItsSurfaces) {
    steer.input = {1, 0.5f};
    booster.braking = true;
    basic.SystemFixedUpdate();

    // A fifteenth of the way to -45 degrees, along the chord, is -2.936.
    const Object& model = player.Require<AnimationSystem>().JetTransform();
    EXPECT_THAT(model.LocalPosition(), IsAt({-0.06f, -0.01f, 0.06f}));
    // Euler angles come back between 0 and 360, so a bank of -2.936 reads as 357.064.
    EXPECT_NEAR(ToEuler(model.LocalRotation()).z, 357.064f, 0.01f);
    const auto& animation = player.Require<AnimationComponent>();
    EXPECT_NEAR(animation.elevatorRotation, -0.8f, 1e-4f);
    // The flaps match the eased bank rather than the stick: 2.936 / 45 is 0.0652, half of it is
    // 0.0326, and the two flaps add up to -1.
    EXPECT_NEAR(animation.flapLeftRotation, -0.0326f, 1e-3f);
    EXPECT_NEAR(animation.flapRightRotation, -0.9674f, 1e-3f);
    EXPECT_EQ(animation.rudderRotation, -1);
}

TEST_F(Flight, InvertedPitchAppliesOnlyWhileThePlayerSteers) {
    Core::Settings::Get().InvertYAxis = true;
    steer.input = {0, 1};
    basic.SystemFixedUpdate();
    EXPECT_NEAR(physics.velocity.y, -2.0921f, 1e-3f);

    // The stick still holds {0, 1} and the setting stays on, so the changed sign comes from the
    // change of pilot alone.
    HandToBotPilot(player);
    Launch(1000);
    basic.SystemFixedUpdate();
    EXPECT_NEAR(physics.velocity.y, 2.0921f, 1e-3f);
}

TEST_F(Flight, AReleasedStickLevelsTheWingsEverFaster) {
    player.SetRotation(AngleAxis(90, Axis::Forward));
    const auto& levelling = player.Require<BasicMoveComponent>();
    // The turn rate grows with each step and starts from zero, so 51 calls add up just 50 growing
    // turns, and 90 - 29.22 leaves 60.78.
    for (int step = 0; step < 51; ++step) basic.SystemFixedUpdate();
    // 0.02 x 0.02 x (1 + ... + 50) radians are 29.22 degrees.
    EXPECT_NEAR(Angle(player.Up(), Axis::Up), 60.78f, 0.05f);

    // At that growth 90 degrees take about 89 steps, so 200 more are ample. The wings must stop at
    // exactly level, and the built-up rate must return to 0 so that the next levelling starts
    // gently again.
    for (int step = 0; step < 200; ++step) basic.SystemFixedUpdate();
    EXPECT_EQ(Angle(player.Up(), Axis::Up), 0);
    EXPECT_FALSE(levelling.isReorienting);
    EXPECT_EQ(levelling.freedom, 0);
}

TEST_F(Flight, TiltRollsTheHybridModel) {
    const GyroAxisConfig axis{0.5f, {{0, 0.2f}, {1, 0.6f}}};
    tuning.gyroData->Load({axis, axis});
    Retune(*tuning.advancedControlsData, [](auto& config) { config.RollSensitivity = 2; });
    auto& gyro = NewObject().Add<GyroSystem>();
    gyro.data = &tuning.Gyro();
    Input::Get().acceleration = {0.1f, 0, -1};
    // The first reading becomes the neutral position, so a device already held at a slant gives no
    // input.
    Step();
    const Vec3& tilt = player.Require<GyroComponent>().input;
    EXPECT_THAT(tilt, IsAt({0, 0, 0}));

    // Half the clamp gives 0.375 x 0.2 + 0.375 x 0.6 + 0.125.
    Input::Get().acceleration = {0.35f, 0, -2};
    Step();
    EXPECT_THAT(tilt, IsAt({-1, 0, 0.425f}));

    player.Require<HybridMoveSystem>().SystemFixedUpdate();
    // The roll is 60 degrees a second x sensitivity 2 x 0.425 x 0.02 s = 1.02 degrees.
    EXPECT_NEAR(ToEuler(player.Rotation()).z, 360 - 60 * 2 * 0.425f * 0.02f, 1e-3f);
}

TEST_F(CombatTest, ARespawnedJetHoldsItsHeightWithoutInput) {
    player.Require<JetHealthSystem>().DoRespawnJet();
    const float height = player.Position().y;
    for (JetSystem* model : std::array<JetSystem*, 2>{player.Get<BasicMoveSystem>(), player.Get<HybridMoveSystem>()}) {
        // 1500 steps are 30 s of flight. The second model carries on from where the first one left
        // the jet.
        for (int step = 0; step < 1500; ++step) model->SystemFixedUpdate();
        EXPECT_NEAR(player.Position().y, height, 0.5f);
    }
}

TEST_F(CombatTest, TheFlightStepAndTheScanAllocateNothing) {
    Hold(enemy, Arena + Vec3(0, 0, 500));
    auto& scanner = player.Require<JetTargetSystem>();
    player.Require<PhysicsComponent>().velocity = player.Forward() * 100.f;
    player.Require<JetSteerComponent>().input = {0.05f, 0.05f};
    const auto flyAndScan = [&] {
        player.Require<BasicMoveSystem>().SystemFixedUpdate();
        player.Require<HybridMoveSystem>().SystemFixedUpdate();
        scanner.SystemUpdate();
    };
    // A first round runs uncounted, so that buffers set up on first use do not fail the check.
    flyAndScan();

    EXPECT_EQ(CountAllocations([&] {
                  for (int step = 0; step < 20; ++step) flyAndScan();
              }),
              0);
    // The enemy must really have been found; otherwise a scan with nothing to do would pass as
    // free of allocations.
    EXPECT_EQ(scanner.MachineGunTargets().size(), 1);
}

TEST_F(CombatTest, TheCameraZoomsWhileTheGunFiresAndWatchesTheConvoyOnceLivesAreOut) {
    const Camera& camera = *player.GetInChildren<Camera>();
    auto& gun = player.Require<MachineGunSystem>();
    gun.StartShooting(tuning.PlayerWeapons().BulletPrefab(), nullptr);
    StepFor(3);
    gun.StopShooting();
    // The view must stay zoomed in until just before the delay ends, and return to 60 afterwards.
    StepFor(tuning.PlayerCamera().ZoomOutDelay() - 0.1f);
    EXPECT_NEAR(camera.fieldOfView, tuning.PlayerCamera().ZoomedInFov(), 0.1f);
    StepFor(3);
    EXPECT_NEAR(camera.fieldOfView, 60, 0.1f);
    EXPECT_THAT(camera.Owner().Forward(), IsAt(player.Forward(), 0.02f));

    const auto& ships = match.Controller().objectives;
    // With the first ship gone, the camera has to choose the next one. The Step below lets the
    // match notice the loss before the player's last life ends.
    ships[0]->Owner().Destroy();
    HealthOf(player).Lives = 1;
    Step();
    HealthOf(player).TakeDamage(9999, {});
    Step(3);
    EXPECT_EQ(player.Require<JetCameraSystem>().DeadCameraId, 0);
    EXPECT_THAT(camera.Owner().Position(), IsAt(ships[1]->Owner().Find("Pose")->Position(), 3));
}

TEST_F(CombatTest, SpeedLinesFadeInOverTheTopFifthOfTheThrottle) {
    const ParticleSystem& lines = *player.Require<AnimationSystem>().velocityEffect;
    // The first entry names std::tuple to give the list its element type, which the braced ones
    // then take. At exactly 0.8 the lines are already live but fully transparent, and at 0.9,
    // halfway up the range, alpha is 0.15.
    for (const auto& [throttle, isShown, alpha] :
         {std::tuple(0.79f, false, 0.f), {0.8f, true, 0}, {0.9f, true, 0.15f}}) {
        player.Require<JetBoosterComponent>().input = throttle;
        Step();
        EXPECT_EQ(lines.IsLive(), isShown);
        EXPECT_NEAR(lines.settings.startColor.a, alpha, 1e-5f);
    }
}

}  // namespace
}  // namespace Testing

/*
 * Drives the match HUD as a player would, through queued touches, drags, taps and held keys, and
 * checks what reaches the player's jet and what the screen shows. Each test opens with
 * StartQuietPractice, and the jet and HUD it then reads belong to that match. Input takes effect
 * when the match steps, so checks follow a Step, a timed wait or a driver call.
 */
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

using HudControls = MatchJourney;

TEST_F(HudControls, TheStickFloatsToTheThumbAndFollowsOnlyTheLatestFinger) {
    StartQuietPractice();
    const auto& steer = Player().Require<JetSteerComponent>();
    // The step after queueing lets each touch be handled before the next one arrives, so the order
    // of the fingers is exact.
    const auto touch = [](int finger, TouchPhase phase, Vec2 point) {
        Input::Get().QueueTouch(finger, phase, point);
        Step();
    };

    touch(0, TouchPhase::Began, {400, 300});
    EXPECT_LT(Distance(Driver::CenterOf("Stick"), {400, 300}), 0.1f);
    EXPECT_TRUE(steer.active);
    // The finger is dragged 300 units from the stick's centre, yet the input stops at length 1.
    touch(0, TouchPhase::Moved, {400, 0});
    EXPECT_LT(Distance(steer.input, {0, -1}), 0.001f);

    touch(1, TouchPhase::Began, {200, 200});
    touch(1, TouchPhase::Moved, {900, 200});
    // Finger 1 took the stick over when it went down, so lifting finger 0 must not release it or
    // change the input.
    touch(0, TouchPhase::Ended, {400, 10});
    EXPECT_LT(Distance(steer.input, {1, 0}), 0.001f);
    touch(1, TouchPhase::Ended, {900, 200});
    EXPECT_FALSE(steer.active);

    // A change of screen size must leave no stale steering behind.
    Driver::SetScreenSize(1024, 768);
    EXPECT_EQ(steer.input, Vec2(0));
}

TEST_F(HudControls, TheLeverSetsThrustOrBrakesAndSpringsBackAsTheSettingSays) {
    StartQuietPractice();
    const auto& booster = Player().Require<JetBoosterComponent>();
    auto& slider = Driver::Require("Lever").Require<Ui::Slider>();
    const float zero = Hud().leverSystem->zero;
    EXPECT_EQ(Driver::TextOf("Throttle"), "70<size=20>%</size>");

    // The part of the slider above zero is thrust, so the middle of that part is 0.5. Just below
    // zero lies a small dead zone: 0.005 under it is still no thrust, while 0.05 under it brakes.
    const std::tuple<float, float, const char*> cases[] = {{(zero + 1) / 2, 0.5f, "50<size=20>%</size>"},
                                                           {zero - 0.005f, 0, "0<size=20>%</size>"},
                                                           {zero - 0.05f, 0, "BRAKE"}};
    for (const auto& [position, thrust, label] : cases) {
        slider.SetNormalizedValue(position);
        EXPECT_NEAR(booster.input, thrust, 1e-5);
        // The label is turned into a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(booster.braking, label == std::string("BRAKE"));
        EXPECT_EQ(Driver::TextOf("Throttle"), label);
    }
    // A released brake returns to zero thrust by itself, even before SpringThrustLever is turned
    // on.
    StepFor(1);
    EXPECT_FALSE(booster.braking);
    EXPECT_EQ(booster.input, 0);

    Driver::Drag(Driver::CenterOf("Handle"), Driver::CenterOf("Handle") + Vec2(0, 400));
    StepFor(1);
    EXPECT_EQ(booster.input, 1);
    // Full thrust has just stayed put for a second; with the setting on, the lever moves back to
    // half.
    Core::Settings::Get().SpringThrustLever = true;
    StepFor(2);
    EXPECT_NEAR(booster.input, 0.5, 0.01);
}

TEST_F(HudControls, KeysSteerThrottleAndFireAtOnceAndTiltOnlyInTheHybridScheme) {
    StartQuietPractice();
    // Both directions are copied before the keys turn the jet, since the checks measure against
    // the old heading.
    const Vec3 heading = Player().Forward(), right = Player().Right();
    auto& launchers = Player().Require<MissileReloadComponent>();

    HoldKeys({Key::D, Key::Up, Key::R, Key::Space, Key::X}, 0.6);
    EXPECT_GT(Dot(Player().Forward(), right), 0.1f);
    EXPECT_GT(Player().Forward().y, heading.y + 0.1f);
    EXPECT_FALSE(Player().Require<JetSteerComponent>().active);
    EXPECT_EQ(Player().Require<JetBoosterComponent>().input, 1);
    // The first launcher is still refilling while the second is full, although the key was held
    // for 0.6 s.
    EXPECT_THAT(launchers.CurrentSlot().charges, testing::ElementsAre(testing::Lt(1), 1)) << "one press, one missile";
    EXPECT_TRUE(Driver::IsShown("FlareButton/Cooldown"));
    HoldKeys({Key::Tab});
    EXPECT_TRUE(Driver::IsShown("ScoreTable"));

    EXPECT_FALSE(Driver::IsShown("GyroButton"));
    Driver::Tap("ControlsButton");
    EXPECT_EQ(Driver::TextOf("Scheme"), "HYBRID");
    EXPECT_FALSE(Player().Require<BasicMoveSystem>().IsEnabled());
    // The height is read after the switch to the hybrid scheme, so the drop below comes from the
    // roll key alone.
    const float rightWingHeight = Player().Right().y;
    HoldKeys({Key::E}, 0.5);
    EXPECT_LT(Player().Right().y, rightWingHeight - 0.2f);

    EXPECT_EQ(Driver::TextOf("Ammo"), "∞");
    Driver::Tap("SwapButton");
    EXPECT_EQ(Driver::TextOf("Ammo"), std::to_string(launchers.slots[1].ammo));
    EXPECT_EQ(Driver::TextOf("MissileName"), launchers.slots[1].missileData->Name());

    EXPECT_TRUE(Driver::IsShown("MissileButton/Key"));
    // The hint for the key disappears once touch is in use.
    Input::Get().isTouchScreenInUse = true;
    Step();
    EXPECT_FALSE(Driver::IsShown("MissileButton/Key"));
}

TEST_F(HudControls, AMissileHasATargetOnlyOnceTheLockHasBeepedItsWayToTheEnd) {
    // The tuning is set before the match starts so that it is loaded with it. A lock of 2 s fixes
    // the times below, and a gun range of 1 keeps the bot at 1300 out of the gun's reach.
    backendOptions.tuning = R"({"player_weapons": {"Missile": {"TimeToLock": 2}, "MachineGun": {"MaxDistance": 1}}})";
    StartQuietPractice();
    const auto& aim = Player().Require<TargetAimComponent>();
    const auto& target = Bot(1).Require<TargeteableComponent>();
    // Waits on the aim's own clock rather than for a fixed time, so the steps spent on finding the
    // target or tapping the button do not shift the moments checked.
    const auto beepsAfterAiming = [&](float seconds) {
        EXPECT_TRUE(StepUntil([&] { return aim.CurrentTarget() && aim.TimeAiming() >= seconds; }, 5));
        return std::pair(Hud().targetScreen->audioSourceBeep1->IsPlaying(),
                         Hud().targetScreen->audioSourceBeep2->IsPlaying());
    };
    PutAhead(Bot(1), {200, 0, 1300});

    // At 1.5 of 2 s the first beep plays, and by 1.65 s the second has replaced it. Both are
    // silent once the lock is complete.
    EXPECT_EQ(beepsAfterAiming(1.5f), std::pair(true, false));
    Driver::Tap("MissileButton");
    // A missile fired before the lock is complete still leaves its launcher, but the bot is not
    // its target.
    EXPECT_TRUE(target.TargetedMissiles().empty());
    EXPECT_EQ(beepsAfterAiming(1.65f), std::pair(false, true));
    EXPECT_EQ(beepsAfterAiming(2), std::pair(false, false));
    Driver::Tap("MissileButton");
    EXPECT_EQ(target.TargetedMissiles().size(), 1);
    EXPECT_EQ(Hud().missileButton->buttonImage->color.r, 0.5f) << "both launchers are empty";
}

}  // namespace
}  // namespace Testing

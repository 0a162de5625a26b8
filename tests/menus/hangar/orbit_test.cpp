/*
 * Checks how touches are tracked and how the hangar camera turns, zooms and keeps its distance in
 * answer. Send queues a touch phase and runs a frame, so successive calls make up a gesture, one
 * frame per call. The first fixture watches a tracker beside a button; the second builds a camera
 * rig whose drag factor makes the expected angles easy to work out. Time matters as much as
 * position here: taps, the idle drift and the eased limits depend on how long the world has been
 * stepped.
 */
#include "content/kit/kit.h"
#include "engine/physics/collider.h"
#include "menus/cameras/hangar_camera.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Menus;
using enum TouchPhase;

// The step belongs to the call: a delta read afterwards covers the movement of that one frame.
// Pressure falls back to 1 unless it is given, so a hard touch is hard in the phases that say so.
void Send(int finger, TouchPhase phase, Vec2 position, float pressure = 1) {
    Input::Get().QueueTouch(finger, phase, position, pressure);
    Step();
}

/// A button covers the leftmost 200 pixels.
class Fingers : public WorldTest {
protected:
    // The screen and tracker members are initialised before this body runs, so the button can be
    // added to the screen here. The step comes before the first touch is sent.
    Fingers() {
        Content::MakeScreen(screen, "Screen");
        Content::AddTapArea(screen, "Button", Ui::Place::Left(200));
        Step();
    }

    Object& screen = NewObject();
    TouchDrag& tracker = NewObject().Add<TouchDrag>();
};

TEST_F(Fingers, ATouchThatBeginsOnAControlOrInAnIgnoredAreaIsNeverTracked) {
    tracker.ignoreRects = {Ui::AddNode(screen, "Ignored", Ui::Place::Right(200)).Require<Ui::Rectangle>()};
    // 100 lies on the button and 1800 in the ignored strip. Both touches move on to open space at
    // 900 and stay untracked, because the place where a touch begins decides.
    for (const float x : {100, 1800}) {
        Send(1, Began, {x, 500});
        Send(1, Moved, {900, 500});
        EXPECT_FALSE(tracker.IsDragging());
        Send(1, Ended, {900, 500});
    }
    // An inactive area no longer blocks touches, though it is still listed in ignoreRects.
    tracker.ignoreRects[0]->Owner().SetActive(false);
    Send(1, Began, {1800, 500});
    EXPECT_TRUE(tracker.IsDragging());
}

TEST_F(Fingers, TheMouseStartsAFingerOnceItLeavesTheControlsAndKeepsItOverThem) {
    Send(Input::MouseFinger, Began, {100, 500});
    EXPECT_FALSE(tracker.IsDragging());
    EXPECT_TRUE(tracker.FirstClick());
    // Unlike a touch, the mouse may begin on the button: it becomes a finger on reaching open
    // space at 250, and FirstClick turns false.
    Send(Input::MouseFinger, Moved, {250, 500});
    EXPECT_FALSE(tracker.FirstClick());
    // Moving back over the button does not drop it. The 100 pixels to the left give -0.25, or
    // 0.0025 for each pixel.
    Send(Input::MouseFinger, Moved, {150, 500});
    ASSERT_EQ(tracker.Fingers().size(), 1);
    EXPECT_FLOAT_EQ(tracker.Fingers()[0].InputDelta.x, -0.25f);
    Send(Input::MouseFinger, Ended, {150, 500});
    EXPECT_FALSE(tracker.IsDragging());
    EXPECT_TRUE(tracker.FirstClick());
}

TEST_F(Fingers, ASecondFingerCountsOnlyWithMultiTouch) {
    Send(1, Began, {500, 500});
    Send(2, Began, {600, 500});
    EXPECT_EQ(tracker.Fingers().size(), 1);

    // Switching this on does not take in finger 2, which began before: when finger 1 is cancelled,
    // finger 3 is the one left.
    tracker.multiTouch = true;
    Send(3, Began, {700, 500});
    Send(3, Moved, {800, 500});
    // Cancelling one finger takes a frame of its own, in which finger 3 does not move. Its delta
    // is therefore zero, despite the 100 pixels of the frame before.
    Send(1, Canceled, {500, 500});
    ASSERT_EQ(tracker.Fingers().size(), 1);
    EXPECT_EQ(tracker.Fingers()[0].TrackId, 3);
    EXPECT_EQ(tracker.Fingers()[0].InputDelta, Vec2(0)) << "it stood still in this frame";
}

TEST_F(Fingers, OnlyAShortStillTouchIsATapAndOnlyAHardOneAPress) {
    std::vector<float> taps;
    int presses = 0;
    tracker.TapHappened.Add(this, [&](Vec2 position) { taps.push_back(position.x); });
    tracker.PressureHappened.Add(this, [&] { ++presses; });

    // The first touch moves 2 pixels in about 0.1 s and is a tap. The second is held too long at
    // 0.25 s, the third moves too far with 4 pixels. A pressure of 5 is not yet a press, 6 is.
    for (const auto& [x, seconds, pressure] : {std::tuple(502.f, 0.1, 1.f), {501.f, 0.25, 5.f}, {504.f, 0.0, 6.f}}) {
        Send(1, Began, {500, 500}, pressure);
        Send(1, Moved, {x, 500});
        StepFor(seconds);
        Send(1, Ended, {x, 500});
    }
    // The tap reports 502, where the touch ended, not 500, where it began.
    EXPECT_THAT(taps, testing::ElementsAre(502));
    EXPECT_EQ(presses, 1);
}

/// A pixel of movement is one unit of `InputDelta`.
class Orbit : public WorldTest {
protected:
    static void BuildRig(Object& root) {
        root.Add<Camera>();
        auto& orbit = root.Add<HangarCamera>();
        orbit.cameraTarget = NewObject("Target");
        orbit.touchDrag = root.Add<TouchDrag>();
        orbit.touchDrag->dragFactor = 160;
        orbit.touchDrag->multiTouch = true;
    }

    Orbit() { Step(); }

    HangarCamera& orbit = Instantiate(BuildRig).Require<HangarCamera>();
    // Declared after orbit because its initialiser reads it.
    float& fov = orbit.Owner().Require<Camera>().fieldOfView;
};

TEST_F(Orbit, SwingsTheShortWayToItsOpeningViewAndDriftsOnceLeftAlone) {
    StepFor(4.9);
    // -120 and 240 are the same bearing. The current angle goes down to it, so its number differs
    // from the target's by a full turn.
    EXPECT_NEAR(orbit.currentRotationY, -120, 0.01);
    // The camera stands back from the target by the distance, along the line of sight at pitch
    // 12.6 and yaw 240.
    EXPECT_LT(Distance(orbit.Owner().Position(), FromEuler({12.6f, 240, 0}) * Vec3(0, 0, -orbit.distance)), 1e-3);

    // Eight seconds have passed by now. The drift sets in after about five and adds roughly a
    // degree a second, hence 243.
    StepFor(3.1);
    EXPECT_NEAR(orbit.targetRotationY, 243, 0.05);
    // A touch starts the idle wait again, so four more seconds bring no further drift.
    Send(1, Began, {500, 500});
    Send(1, Ended, {500, 500});
    StepFor(4);
    EXPECT_NEAR(orbit.targetRotationY, 243, 0.05);
}

TEST_F(Orbit, ADragTurnsByAtMostThirtyDegreesAFrameWithinThePitchLimits) {
    Send(1, Began, {500, 500});
    // Yaw moves 2 degrees a pixel, as the next move shows: 20 pixels would give 40 and are cut to
    // 30, from 240 to 270. Pitch is cut to 30 as well, from 12.6 to 42.6.
    Send(1, Moved, {520, 450});
    EXPECT_FLOAT_EQ(orbit.targetRotationY, 270);
    EXPECT_FLOAT_EQ(orbit.targetRotationX, 42.6f);
    // 5 pixels back turn by 10 degrees, under the cap. Pitch would pass 45 and stops there.
    Send(1, Moved, {515, 400});
    EXPECT_FLOAT_EQ(orbit.targetRotationY, 260);
    EXPECT_FLOAT_EQ(orbit.targetRotationX, 45);

    // Angles are brought within one turn before they are clamped: -370 becomes -10 and is raised
    // to 10, while 400 becomes 40 and fits.
    EXPECT_EQ(Orbitable::ClampAngle(-370, 10, 45), 10);
    EXPECT_EQ(Orbitable::ClampAngle(400, 10, 45), 40);
}

TEST_F(Orbit, SpreadingTwoFingersZoomsInUntilTheViewIsReset) {
    Send(1, Began, {500, 500});
    Send(2, Began, {600, 500});
    // The gap grows from 100 to 110 pixels, and those 10 units narrow the view from 60 to 55
    // degrees. With two fingers down the movement zooms and leaves the yaw alone.
    Send(2, Moved, {610, 500});
    EXPECT_FLOAT_EQ(fov, 55);
    EXPECT_EQ(orbit.targetRotationY, 240);

    orbit.visualOffsetGarage = {1, 2, 0};
    // Switching to the garage offset also undoes the zoom, and both have settled on their exact
    // values after 0.6 s.
    orbit.SetVisualOffset(true);
    StepFor(0.6);
    EXPECT_EQ(fov, 60);
    EXPECT_EQ(orbit.Offset(), Vec3(1, 2, 0));
}

TEST_F(Orbit, TheDistanceFollowsThePitchAndStopsShortOfObstacles) {
    float pitch = 27.5f;
    orbit.InstantRotation(0, pitch);
    Step();
    EXPECT_FLOAT_EQ(orbit.distance, 3);

    // Both boxes stand on the line from the target to the camera, tilted to match it. The one on
    // layer 10 does not count as an obstacle and leaves the distance at 3; the one on layer 0
    // pulls the camera in.
    for (const auto& [layer, distance] : {std::pair(10, 3.f), {0, 0.5f}}) {
        Object& obstacle = NewObject();
        obstacle.SetLayer(layer);
        obstacle.SetPose(FromEuler({pitch, 0, 0}) * Vec3(0, 0, -2.5f), FromEuler({pitch, 0, 0}));
        obstacle.Add<Physics::Collider>(Physics::Shape::Box(Vec3(1)));
        Step(3);
        EXPECT_NEAR(orbit.distance, distance, 0.05);
    }
}

TEST_F(Orbit, NewLimitsAreEasedInOverOneSecond) {
    orbit.StartRoutine(orbit.SetNewDistance(3, 9, 0, 60, {0, 2, 0}));
    // This is about half of the second, with the maximum half-way to 9. The further 0.6 s go past
    // the end, where the limits must equal the new values exactly and not just come near them.
    Step(29);
    EXPECT_NEAR(orbit.distanceMax, 7, 0.01);
    StepFor(0.6);
    EXPECT_EQ(Vec4(orbit.distanceMin, orbit.distanceMax, orbit.yMinLimit, orbit.yMaxLimit), Vec4(3, 9, 0, 60));
    EXPECT_EQ(orbit.posOffset, Vec3(0, 2, 0));
}

}  // namespace
}  // namespace Testing

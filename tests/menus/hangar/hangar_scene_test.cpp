/*
 * Loads the hangar scene and checks where the camera is, and which controller moves it, a given
 * time after each change of focus. The focus manager passes the camera between the orbit, the
 * aircraft view and the views of single parts, and remembers the way back. Since moves take time,
 * the checks sit shortly before and after their ends, so a changed duration breaks them. Other
 * tests cover the parked aircraft, the sky, the toast and the buttons.
 */
#include "combat/aircraft/gameplay_aircraft_visuals_controller.h"
#include "content/hangar/hangar_scenes.h"
#include "content/kit/kit.h"
#include "engine/core/application.h"
#include "engine/graphics/lighting.h"
#include "menus/hangar/hangar_controller.h"
#include "menus/hangar/scene_components.h"
#include "platform/client_settings.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Menus;

class HangarScene : public WorldTest {
protected:
    static HangarController& Load() {
        Scenes::Get().Register("MetagameScene", Content::BuildMetagameScene);
        Scenes::Get().Register("BriefingScene", Content::BuildBriefingScene);
        Scenes::Get().Load("MetagameScene");
        return *Scenes::Get().FindComponent<HangarController>();
    }

    HangarScene() {
        focus.ChangeFocusToHangar();
        StepFor(3);
    }

    float DistanceTo(std::string_view name) const {
        return Distance(camera.Position(), Scenes::Get().FindObject(name)->Position());
    }

    static Object& NewScreen() {
        Object& screen = NewObject();
        Content::MakeScreen(screen, "Screen");
        return screen;
    }

    // The references are bound in this order, so Load has to come first. Only then can the
    // constructor body change the focus and let 3 seconds pass.
    HangarController& hangar = Load();
    CameraFocusManager& focus = *hangar.CameraFocusManager;
    HangarCamera& orbit = *hangar.HangarCamera;
    UpgradeCamera& upgrades = *hangar.UpgradeCamera;
    Object& camera = orbit.Owner();
};

TEST_F(HangarScene, ShowsOneParkedAircraftThatDoesNotPushTheCameraIn) {
    const float distance = orbit.distance;
    hangar.HangarJet->ChangeJet("f16Model");
    // The second change follows without a step in between, yet only one model may remain under the
    // pivot.
    hangar.HangarJet->ChangeJet("mig23Model");
    StepFor(6);

    const Object& pivot = *hangar.HangarJet->jetObjectPivot;
    ASSERT_EQ(pivot.Children().size(), 1);
    EXPECT_TRUE(pivot.Find("LandingGear")->IsActiveInHierarchy());
    EXPECT_FALSE(pivot.Find("Flame")->IsActiveInHierarchy());
    const Aircrafts::RotatablePiece& wing = pivot.GetInChildren<Aircrafts::LodJetParts>()->wingRotatorLeft;
    EXPECT_NEAR(Angle(wing.defaultRotation, wing.piece->LocalRotation()), 0.8 * 44, 0.3);
    EXPECT_NEAR(orbit.distance, distance, 0.01);
}

TEST_F(HangarScene, LeavingAStoreFliesBackBeforeTheOrbitTakesOver) {
    const Vec3 orbitPosition = camera.Position();
    focus.ChangeFocusToAircrafts();
    EXPECT_FALSE(orbit.IsEnabled());
    hangar.AircraftCamera->FocusOnAircraft();
    StepFor(0.7);
    EXPECT_LT(DistanceTo("AircraftView"), 0.05);

    // The curve reaches 1 halfway and 2 at the end; the camera must stop at its goal all the same.
    focus.animationCurve = Curve::Linear({{0, 0}, {1, 2}});  // overshoots
    focus.ChangeFocusToHangar();
    StepFor(0.25);
    // The checks below sit 0.9 and 1.05 seconds after the first call, and the orbit takes over
    // between them. A restart here, at 0.25, would push that past the last check.
    focus.ChangeFocusToHangar();  // must not stop the return
    StepFor(0.65);
    EXPECT_FALSE(orbit.IsEnabled());
    EXPECT_LT(Distance(camera.Position(), orbitPosition), 1e-3);
    const Vec3 eyeInView = camera.Require<Camera>().ViewMatrix() * Vec4(camera.Position(), 1);
    // The orbit shifts the view, so the eye lands on visualOffset and not on the origin of view
    // space. The shift has to be complete before the orbit takes over, or the picture would jump.
    EXPECT_LT(Distance(eyeInView, orbit.visualOffset), 1e-3);

    StepFor(0.15);
    EXPECT_TRUE(orbit.IsEnabled());
    EXPECT_FALSE(hangar.AircraftCamera->IsEnabled());
}

TEST_F(HangarScene, ReturningToTheMiddleOfThreeCamerasKeepsTheOneBelow) {
    const Vec3 orbitPosition = camera.Position();
    focus.ChangeFocusToAircrafts();
    hangar.AircraftCamera->FocusOnAircraft();
    StepFor(0.7);
    focus.ChangeFocusToUpgrades();
    upgrades.SetPartView(UpgradePartName::Turbo);
    StepFor(0.7);

    // Going back to the middle camera may drop only the upgrade camera; the orbit position from
    // the start must still be the goal of the next return.
    focus.ChangeFocusToAircrafts();
    StepFor(1.1);
    EXPECT_LT(DistanceTo("AircraftView"), 0.1);
    focus.ChangeFocusToHangar();
    StepFor(0.99);
    EXPECT_LT(Distance(camera.Position(), orbitPosition), 0.1);
}

TEST_F(HangarScene, PickingAnotherPartRestartsTheMoveFromWhereTheCameraIs) {
    focus.ChangeFocusToUpgrades();
    upgrades.SetPartView(UpgradePartName::Cockpit);
    StepFor(0.2);
    const Vec3 midway = camera.Position();
    upgrades.SetPartView(UpgradePartName::Turbo);
    EXPECT_EQ(camera.Position(), midway);
    StepFor(0.45);
    // This is 0.65 seconds after the first pick but 0.45 after the second, and the camera is still
    // on its way. So the second pick gets a full move of its own.
    EXPECT_GT(DistanceTo("Turbo"), 1);
    StepFor(0.2);
    EXPECT_LT(DistanceTo("Turbo"), 0.1);

    // A reset forgets the views, and a part without one leaves the camera alone.
    Scenes::Get().FindObject("Wings")->SetName("Renamed");
    // Views are kept once found, so the renamed object is missed only after the reset.
    upgrades.ResetCamera();
    upgrades.SetPartView(UpgradePartName::Wings);
    StepFor(0.7);
    EXPECT_LT(DistanceTo("Turbo"), 0.1);

    upgrades.currentUpgradeType = UpgradePartName::Weapons;
    upgrades.FocusOnUpgrade();
    StepFor(0.7);
    // FocusOnUpgrade starts over from the cockpit, whatever part was set before.
    EXPECT_EQ(upgrades.currentUpgradeType, UpgradePartName::Cockpit);
    EXPECT_EQ(upgrades.camOffset, upgrades.visualOffset);
}

TEST_F(HangarScene, TheSkyTurnsAndAToastFadesInAndOut) {
    // The fixture has already let 3 seconds pass, so 3.6 fits a turn of 1.2 a second from zero.
    EXPECT_NEAR(Atmosphere::Current()->sky->GetFloat("_Rotation"), 3.6, 0.03);

    Ui::Text& text = Content::AddLabel(NewScreen(), "Toast", {}, "Saved", {.color = Color{}.WithAlpha(0)});
    auto& toast = text.Owner().Add<MenuToast>();
    toast.Fade();
    StepFor(1.5);
    // The second Fade starts the toast anew: fully visible 1.5 seconds later, gone at 2.3. Without
    // the restart it would be 3 seconds old at the first check, and gone already.
    toast.Fade();
    StepFor(1.5);
    EXPECT_EQ(text.color.a, 1);
    StepFor(0.8);
    EXPECT_EQ(text.color.a, 0);
}

TEST_F(HangarScene, TheChatIconOpensItsLinkAndTheStartButtonTheBriefing) {
    std::string opened;
    Application::Get().OpenUrl.Add(this, [&](const std::string& url) { opened = url; });
    Platform::ClientSettings::Current().links.chatGroup = "https://chat.example/pilots";
    Object& screen = NewScreen();
    Content::AddTapArea(screen, "Chat", Ui::Place::Left(200)).Owner().Add<WhatsAppIcon>();
    Object& start = Ui::AddNode(screen, "Start", Ui::Place::Right(200));
    start.Require<Ui::Rectangle>().isHitTarget = true;
    start.Add<StartButton>();
    Step();

    Driver::Tap("Chat");
    EXPECT_EQ(opened, "https://chat.example/pilots");
    Driver::TapAt(Driver::CenterOf("Start"));
    Step(2);
    EXPECT_EQ(Scenes::Get().Active().Name(), "BriefingScene");
    Driver::Screenshot("briefing");
}

TEST_F(HangarScene, Screenshots) {
    Driver::SetScreenSize(960, 540);
    float pitch = 8;
    // The yaw runs through 240, 330, 60 and 150, as 330 + 90 wraps to 60, and it names the
    // pictures. Nothing is asserted in this test.
    for (int yaw = 240; const char* model : {"f16Model", "mig23Model", "f22Model", "su33Model"}) {
        hangar.HangarJet->ChangeJet(model);
        orbit.InstantRotation(yaw, pitch);
        Step();
        Driver::Screenshot(fmt::format("hangar-orbit-{}", yaw));
        yaw = (yaw + 90) % 360;
    }

    focus.ChangeFocusToAircrafts();
    hangar.AircraftCamera->FocusOnAircraft();
    StepFor(0.7);
    Driver::Screenshot("hangar-aircraft-view");
    for (int part = 0; part < 5; ++part) {
        // The cast relies on the parts being numbered from 0 to 4, and 0.7 seconds let each move
        // end before its picture.
        upgrades.SetPartView(static_cast<UpgradePartName>(part));
        StepFor(0.7);
        Driver::Screenshot(fmt::format("hangar-part-view-{}", part));
    }
}

}  // namespace
}  // namespace Testing

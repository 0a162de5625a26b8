/*
 * Assembles the match HUD by calling the part builders in an order that matters: the `hud` and
 * `controls` nodes go into the view before the builders that use them. What is under `hud`
 * disappears with it, while countdown, result and rank-up are built under the root and can stay up
 * without it.
 */
#include "content/hud/gameplay_screen.h"

#include "content/hud/hud_parts.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content {
namespace {

using namespace HudKit;

Ui::Button& AddDeadCameraButton(Object& parent) {
    Ui::Button& blocker = Hidden(AddTapArea(parent, "DeadCamera", Place::Fill()));
    blocker.showsState = false;
    Object& note = AddRibbon(blocker.Owner(), "Note", Place::At(Anchor::Bottom, {0, 70}, {1100, 124}), Glass).Owner();
    AddLabel(note, "Title", Place::Top(56, 12), "NO LIVES LEFT", Theme::Title.Sized(40).Colored(Theme::Coral));
    AddLabel(note, "Hint", Place::Bottom(40, 14), "Tap to switch camera", Theme::Body.Sized(28));
    return blocker;
}

}  // namespace

void BuildGameplayView(Object& root) {
    MakeScreen(root, "GameplayView");
    auto& view = root.Add<Gameplay::GameplayView>();
    view.shipData = Tuning().convoyData.Get();
    view.gyro = root.Add<Gameplay::GyroSystem>();
    view.gyro->data = Tuning().gyroData.Get();

    Object& hud = AddNode(root, "Hud");
    view.hud = hud;
    AddTargeting(hud, view);
    AddAlerts(hud, view);
    // A node of its own, so flight controls and health can be switched off while radar and alerts
    // stay.
    view.controls = AddNode(hud, "Controls");
    AddFlightControls(*view.controls, view);
    AddHealth(*view.controls, view);
    // Comes after the controls so that, once switched on, it lies over them and takes their taps.
    view.deadCamInputBlocker = AddDeadCameraButton(hud);
    AddRadar(hud, view);
    AddConvoyBar(hud, view);
    AddKillFeed(hud, view);

    AddCountdown(root, view);
    AddResult(root, view);
    AddScoreTable(root, view);
    view.restartButton =
        AddGlassButton(root, "LeaveButton", Place::At(Anchor::TopRight, Vec2(-Margin), {76, 76}), "hud/exit");
    AddRankUp(root, view);
}

}  // namespace Aerovant::Content

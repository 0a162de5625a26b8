/*
 * Builds the targeting layer of the HUD and wires it into a TargetScreen: the aim reticle with its
 * horizon and hit marker, the inner reticle, the lock ring and two beeps. The markers for targets
 * are not built along with it. They are handed over as functions, and BuildTargetReticle,
 * BuildLeadIndicator and BuildArrow set up the root object they are given.
 */
#include "combat/hud/alerts/hit_effect.h"
#include "content/hud/hud_parts.h"
#include "content/sounds/sounds.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

constexpr Color Sight = Color::Hex(0x7DFFB8);

// Laid out for a reticle of 80 units; most are shown at less than half of that. The name floats high enough to clear
// the lock reticle.
void BuildTargetReticle(Object& root) {
    root.SetName("Target");
    // The root is passed in by the caller and not made by AddNode, so the builder gives it a
    // rectangle itself, ahead of the image.
    root.Add<Ui::Rectangle>(Place::Sized(80, 80));
    auto& reticle = root.Add<AimFollowUI>();
    reticle.ReticleImage = root.Add<Ui::Image>(Ui::Sprite("hud/target"));
    reticle.enemyBarColor = Theme::Coral;
    reticle.friendBarColor = Theme::Ice;

    // The box's bottom edge is pinned to the reticle's top edge, so its 150 units of height extend
    // upwards and leave the target uncovered.
    Object& info = AddNode(root, "Info", Place{Anchor::Top, Anchor::Top, Anchor::Bottom, {}, {400, 150}});
    reticle.EnemyInfoContainer = info.Add<Ui::Group>();
    Object& pilot = AddNode(info, "Pilot", Place::At(Anchor::Top, {}, {0, 70}));
    MakePill(pilot, Glass, 20, 16);
    reticle.NamePlate = pilot;
    reticle.Flag = AddFill(pilot, "Flag", Place::Sized(52, 39), {});
    reticle.EnemyLabel = AddFittedLabel(pilot, "Name", "", Theme::Title);
    Object& lives = AddRow(pilot, "Lives", Place::Sized(104, 70), 4).Owner();
    AddPicture(lives, "Icon", Place::Sized(38, 38), "icons/icon-heart");
    reticle.LivesLabel = AddFittedLabel(lives, "Count", "", Theme::Title);
    // AddBar returns the bar inside the track, so this is the part whose fill amount shows the
    // health.
    reticle.HpBarFillImage = AddBar(info, "Health", Place::At(Anchor::Bottom, {}, {72, 14}), Theme::Coral);
}

void BuildLeadIndicator(Object& root) {
    root.SetName("Lead");
    root.Add<Ui::Rectangle>(Place::Sized(36, 36));
    root.Add<Ui::Image>(Ui::Sprite("hud/lead"), Theme::Yellow);
}

// The arrow's own place is far out on the ring. Its picture stands further in, clear of the bars at the screen's edges.
void BuildArrow(Object& root) {
    root.SetName("Arrow");
    root.Add<Ui::Rectangle>(Place());
    // All the pictures are centred 170 units to the left of the root, so turning the root swings
    // them round its centre together.
    const Place tip = Around(Anchor::Center, {-170, 0}, {48, 48});
    auto& arrow = root.Add<AimOuterFollow>();
    arrow.allyColor = Theme::Ice;
    arrow.enemyColor = Theme::Coral;
    arrow.outlineImage = AddPicture(root, "Outline", tip, "hud/arrow-outline");
    arrow.innerImage = AddPicture(root, "Inner", tip, "hud/arrow");
    // The ship has a node of its own at the tip, so the icon can be turned or hidden without
    // touching the arrow's two pictures.
    arrow.shipOuterFollow = AddNode(root, "Ship", tip);
    arrow.shipInternal = AddPicture(*arrow.shipOuterFollow, "Icon", Place::Fill(), "hud/ship-marker");
}

// Gives a beep its own source. Both sit on the same object, yet the two sounds can be started and
// stopped separately.
AudioSource& AddBeep(Object& parent, SharedSound sound) {
    auto& source = parent.Add<AudioSource>(std::move(sound));
    source.volume = 0.4f;
    return source;
}

}  // namespace

void AddTargeting(Object& parent, GameplayView& view) {
    Object& root = AddNode(parent, "Targeting");
    auto& screen = root.Add<TargetScreen>();
    view.targettingView = root;
    view.targetScreen = screen;

    screen.cameraData = Tuning().playerCameraData.Get();
    // The ship data comes from the convoy's tuning, while the camera and weapon data come from the
    // player's.
    screen.shipData = Tuning().convoyData.Get();
    screen.jetWeaponData = Tuning().playerWeaponData.Get();
    // These are passed uncalled, so no marker exists until the functions are run.
    screen.targetFollowPrefab = BuildTargetReticle;
    screen.leadIndicatorPrefab = BuildLeadIndicator;
    screen.outerTargetFollowPrefab = BuildArrow;
    screen.outerTargetsRect = root.Require<Ui::Rectangle>();
    screen.targetFollowContainer = AddNode(root, "Targets");
    screen.audioSourceBeep1 = AddBeep(root, Sounds::LockingBeep());
    screen.audioSourceBeep2 = AddBeep(root, Sounds::LockedBeep());

    // The horizon and the hit marker are children of this node and move with it. The inner reticle
    // and the lock ring hang under the root, so they can be placed independently of it.
    Object& aim = AddPicture(root, "Aim", Place::Sized(150, 150), "hud/aim", Sight).Owner();
    screen.jetAimReticleTransform = aim.Require<Ui::Rectangle>();
    screen.jetAimReticleHorizonTransform =
        AddPicture(aim, "Horizon", Place::Sized(460, 24), "hud/horizon", Sight.WithAlpha(0.8f)).GetRectangle();
    screen.jetInnerReticleTransform =
        AddPicture(root, "InnerAim", Place::Sized(40, 24), "hud/aim-inner", Sight).GetRectangle();
    screen.aimCharge = Hidden(AddPicture(root, "Lock", Place::Sized(92, 92), "hud/lock"));

    Ui::Group& marker = AddFadedGroup(aim, "HitMarker", Place::Sized(110, 110));
    AddPicture(marker.Owner(), "Ticks", Place::Fill(), "hud/hit");
    marker.Owner().Add<HitEffect>().hitEffectContainer = marker;
}

}  // namespace Aerovant::Content::HudKit

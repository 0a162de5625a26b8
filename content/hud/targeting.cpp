#include "combat/hud/alerts/hit_effect.h"
#include "content/hud/hud_parts.h"
#include "content/sounds/sounds.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

// The name and lives are laid out for a reticle of 80 units; a far target's is about half of that.
void BuildTargetReticle(Object& root) {
    root.SetName("Target");
    root.Add<Ui::Rectangle>(Place::Sized(80, 80));
    auto& reticle = root.Add<AimFollowUI>();
    reticle.ReticleImage = root.Add<Ui::Image>(Ui::Sprite("hud/target"));
    reticle.enemyBarColor = Theme::Coral;
    reticle.friendBarColor = Theme::Ice;

    Object& info = AddNode(root, "Info", Place{Anchor::Top, Anchor::Top, Anchor::Bottom, {0, 4}, {400, 66}});
    reticle.EnemyInfoContainer = info.Add<Ui::Group>();
    Object& pilot = AddRow(info, "Pilot", Place::Top(46), 10).Owner();
    reticle.Flag = AddFill(pilot, "Flag", Place::Sized(38, 28), {});
    reticle.EnemyLabel = AddFittedLabel(pilot, "Name", "", Small.Sized(34));
    reticle.HpBarFillImage = AddBar(info, "Health", Place::At(Anchor::Bottom, {0, 4}, {130, 12}), Theme::Coral);

    Object& lives = AddNode(root, "Lives", Place{Anchor::Right, Anchor::Right, Anchor::Left, {6, 0}, {100, 50}});
    reticle.LivesContainerCanvasGroup = lives.Add<Ui::Group>();
    AddPicture(lives, "Icon", Place::Left(28), "icons/icon-heart");
    reticle.LivesLabel = AddLabel(lives, "Count", Place::Right(68), "", Small.Sized(34).Aligned(Anchor::Left));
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
    const Place tip = Around(Anchor::Center, {-170, 0}, {48, 48});
    auto& arrow = root.Add<AimOuterFollow>();
    arrow.allyColor = Theme::Ice;
    arrow.enemyColor = Theme::Coral;
    arrow.outlineImage = AddPicture(root, "Outline", tip, "hud/arrow-outline");
    arrow.innerImage = AddPicture(root, "Inner", tip, "hud/arrow");
    arrow.shipOuterFollow = AddNode(root, "Ship", tip);
    arrow.shipInternal = AddPicture(*arrow.shipOuterFollow, "Icon", Place::Fill(), "hud/ship-marker");
}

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
    screen.shipData = Tuning().convoyData.Get();
    screen.jetWeaponData = Tuning().playerWeaponData.Get();
    screen.targetFollowPrefab = BuildTargetReticle;
    screen.leadIndicatorPrefab = BuildLeadIndicator;
    screen.outerTargetFollowPrefab = BuildArrow;
    screen.outerTargetsRect = root.Require<Ui::Rectangle>();
    screen.targetFollowContainer = AddNode(root, "Targets");
    screen.audioSourceBeep1 = AddBeep(root, Sounds::LockingBeep());
    screen.audioSourceBeep2 = AddBeep(root, Sounds::LockedBeep());

    Object& aim = AddPicture(root, "Aim", Place::Sized(150, 150), "hud/aim", Theme::Mint).Owner();
    screen.jetAimReticleTransform = aim.Require<Ui::Rectangle>();
    screen.jetAimReticleHorizonTransform =
        AddPicture(aim, "Horizon", Place::Sized(460, 24), "hud/horizon", Theme::Mint.WithAlpha(0.7f)).GetRectangle();
    screen.jetInnerReticleTransform =
        AddPicture(root, "InnerAim", Place::Sized(40, 24), "hud/aim-inner", Theme::Mint).GetRectangle();
    screen.aimCharge = Hidden(AddPicture(root, "Lock", Place::Sized(116, 116), "hud/lock"));

    Ui::Group& marker = AddFadedGroup(aim, "HitMarker", Place::Sized(110, 110));
    AddPicture(marker.Owner(), "Ticks", Place::Fill(), "hud/hit");
    marker.Owner().Add<HitEffect>().hitEffectContainer = marker;
}

}  // namespace Aerovant::Content::HudKit

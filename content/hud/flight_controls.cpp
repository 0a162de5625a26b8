/*
 * Builds what the player steers and shoots with: stick, throttle lever, missile and flare buttons,
 * the missile swap and the scheme buttons. The helpers pair pictures with behaviour components and
 * hand these the parts they drive. Keyboard components sit beside the touch ones, so both kinds of
 * input work on the same widgets. The results end up in the view's fields, through which the rest
 * of the HUD reaches them.
 */
#include "combat/hud/controls/key_controls.h"
#include "content/hud/hud_parts.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

constexpr int MostLaunchers = 4;

// A part needs a second sprite under the same name with `-pressed` added: `hud/stick-knob` goes
// with `hud/stick-knob-pressed`.
CustomButton& AddStickPart(Object& parent, std::string name, const Place& place, const std::string& sprite) {
    Ui::Image& image = AddPicture(parent, std::move(name), place, sprite);
    auto& part = image.Owner().Add<CustomButton>();
    part.image = image;
    part.defaultSprite = image.sprite;
    part.pressedSprite = Ui::Sprite(sprite + "-pressed");
    return part;
}

AnalogStickSystem& AddStick(Object& parent) {
    // Touches count in the left half of the parent, up to 68% of its height, and not on the drawn
    // stick alone.
    Object& area = AddNode(parent, "StickArea", Place{{0, 0}, {0.5f, 0.68f}});
    area.Require<Ui::Rectangle>().isHitTarget = true;
    const Place home = Around(Anchor::BottomLeft, {240, 220}, {260, 260});
    // A node of its own outside the frame, so it keeps the rest position even when the frame is
    // moved.
    AddNode(area, "StickHome", home).Add<KeyStick>();

    auto& stick = area.Add<AnalogStickSystem>();
    stick.frame = AddStickPart(area, "Stick", home, "hud/stick-base");
    stick.stick = AddStickPart(stick.frame->Owner(), "Knob", Place::Sized(110, 110), "hud/stick-knob");
    // The keys mirror each other about zero, so left and right answer alike. The slope of 0.5 at
    // rest turns an input of 0.1 into little more than 0.05.
    stick.data.inputCurve = Curve({{-1, -1, 1.5f, 1.5f}, {0, 0, 0.5f, 0.5f}, {1, 1, 1.5f, 1.5f}});  // fine near rest
    AddKeyLabel(stick.frame->Owner(), Anchor::Bottom, {0, -26}, "W A S D");
    return stick;
}

LeverSystem& AddLever(Object& parent) {
    Ui::Image& outline =
        AddPicture(parent, "Lever", Place::At(Anchor::BottomRight, {-Margin - 12, 90}, {108, 420}), "hud/lever");
    Object& root = outline.Owner();
    auto& lever = root.Add<LeverSystem>();
    lever.outlineImage = outline;
    lever.outlineBrakingSprite = Ui::Sprite("hud/lever-braking");
    lever.acceleratingColor = Theme::Navy;
    lever.brakingColor = Color::Hex(0xD81E45);
    // Has to be set before the zones and the mark are built, since they read it. The track is 420
    // - 2 * 38 = 344 high, so braking takes the lowest 69 and thrust the other 275.
    lever.zero = 0.2f;

    // The side inset of 10 leaves 88, the handle's width. The 38 at the ends is more than half the
    // handle's height of 56, so it stays within the outline when centred on either end.
    Object& track = AddNode(root, "Track", Place::Fill({10, 38}));
    // The height comes from the anchors alone, as shares of the track; the width of 8 is fixed.
    const auto stretch = [](float from, float to) {
        return Place{{0.5f, from}, {0.5f, to}, Anchor::Center, {}, {8, 0}};
    };
    AddPlate(track, "BrakeZone", stretch(0, lever.zero), Theme::Coral);
    AddPlate(track, "ThrustZone", stretch(lever.zero, 1), Theme::Ice);
    AddPlate(track, "ZeroMark", Around({0.5f, lever.zero}, {}, {52, 4}), Theme::Snow);
    Ui::Image& handle = AddPlate(track, "Handle", Place::Sized(88, 56), Theme::Snow);
    lever.labelText = AddLabel(handle.Owner(), "Throttle", Place::Fill({6, 0}), "", Theme::Heading.Sized(28));

    root.Add<Ui::Slider>(Ui::Slider::Vertical).handle = handle.GetRectangle();
    root.Add<KeyLever>(handle.GetRectangle());
    AddKeyLabel(root, Anchor::Top, {0, 24}, "R");
    AddKeyLabel(root, Anchor::Bottom, {0, -26}, "F");
    return lever;
}

MissileButton& AddMissileButton(Object& parent) {
    Ui::Image& image =
        AddTouchable(parent, "MissileButton", Around(Anchor::BottomRight, {-310, 180}, {220, 220}), "hud/fire-button");
    Object& root = image.Owner();
    auto& button = root.Add<MissileButton>();
    button.jetWeaponData = Tuning().playerWeaponData.Get();
    button.buttonImage = image;
    button.textColor = Theme::Snow;
    button.ammoText = AddLabel(root, "Ammo", Around(Anchor::Center, {0, -66}, {100, 50}), "", Theme::Heading);

    Object& charges = AddRow(root, "Charges", Around(Anchor::Center, {0, -30}, {160, 12}), 6).Owner();
    // The row shares its 160 evenly: less three gaps of 6, each track gets 35.5. The faint track
    // stays visible as the empty state, while the list takes the bright bar on top of it.
    for (int i = 0; i < MostLaunchers; ++i) {
        Object& track = AddPlate(charges, "Charge", Place::Flexible(1, {0, 10}), Theme::Snow.WithAlpha(0.22f)).Owner();
        button.chargeImages.push_back(AddPlate(track, "Bar", Place::Fill(), Theme::Yellow));
    }
    BindKey(root, Key::Space, "SPACE");
    return button;
}

FlareButton& AddFlareButton(Object& parent) {
    const Place place = Around(Anchor::BottomRight, {-525, 138}, {136, 136});
    Object& root = AddTouchable(parent, "FlareButton", place, "hud/round-button").Owner();
    AddPicture(root, "Icon", Place::Sized(64, 64), "hud/flare");

    // The seconds and the disc that hides the icon are one object, so that they come and go together.
    Object& cooldown = AddPicture(root, "Cooldown", Place::Fill(6), "kit/disc", Theme::Night.WithAlpha(0.85f)).Owner();
    auto& button = root.Add<FlareButton>();
    button.cooldownText = cooldown.Add<Ui::Text>("", Theme::Title);
    BindKey(root, Key::X, "X");
    return button;
}

void AddMissileSwap(Object& parent, GameplayView& view) {
    const Place place = Around(Anchor::BottomRight, {-490, 290}, {88, 88});
    Object& swap = AddPicture(parent, "SwapButton", place, "hud/round-button").Owner();
    AddPicture(swap, "Icon", Place::Fill(24), "hud/swap");
    view.missileSwapButton = swap.Add<Ui::Button>();

    // Ends 12 short of the swap button and is level with its middle. The zero alpha keeps the name
    // unseen until FadingText brings it up.
    Ui::Text& name = AddLabel(parent, "MissileName", Place::At(Anchor::BottomRight, {-546, 266}, {320, 48}), "",
                              Small.Sized(30).Aligned(Anchor::Right).Colored(Theme::Snow.WithAlpha(0)));
    view.missileName = name.Owner().Add<FadingText>();
    view.missileName->text = name;
    view.missileName->fadeDelay = 0.6f;
}

void AddSchemeButtons(Object& parent, GameplayView& view) {
    view.controlsButton =
        AddGlassButton(parent, "ControlsButton", Place::At(Anchor::TopRight, {-Margin - 176, -Margin}, {156, 76}));
    Object& scheme = view.controlsButton->Owner();
    AddLabel(scheme, "Caption", Place::Top(24, 9), "CONTROLS", Spaced.Sized(15));
    view.controlsText = AddLabel(scheme, "Scheme", Place::Bottom(40, 7), "", Small.Sized(26));

    view.gyroButton = AddGlassButton(parent, "GyroButton",
                                     Place::At(Anchor::TopRight, {-Margin - 344, -Margin}, {76, 76}), "hud/gyro");
    AddKeyLabel(view.gyroButton->Owner(), Anchor::Bottom, {0, -2}, "Q  E");
    view.gyroButton->Owner().Add<KeyTilt>();
}

}  // namespace

void AddFlightControls(Object& parent, GameplayView& view) {
    view.analogStickSystem = AddStick(parent);
    view.leverSystem = AddLever(parent);
    view.missileButton = AddMissileButton(parent);
    view.flareButton = AddFlareButton(parent);
    AddMissileSwap(parent, view);
    AddSchemeButtons(parent, view);
}

}  // namespace Aerovant::Content::HudKit

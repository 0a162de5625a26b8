/*
 * The HUD's shared building blocks, thin layers over the general kit that fix a sprite, a starting
 * alpha or a sizing rule. They build on each other: a key cap, for one, is a pill with a fitted
 * label inside.
 */
#include "content/hud/hud_kit.h"

#include "combat/hud/controls/key_controls.h"

namespace Aerovant::Content::HudKit {

Ui::Group& AddFadedGroup(Object& parent, std::string name, const Place& place) {
    auto& group = AddNode(parent, std::move(name), place).Add<Ui::Group>();
    group.alpha = 0;
    return group;
}

Ui::Image& AddRibbon(Object& parent, std::string name, const Place& place, Color color) {
    Ui::Image& ribbon = AddPicture(parent, std::move(name), place, "hud/ribbon", color);
    ribbon.stretches = true;
    return ribbon;
}

Ui::Image& AddTouchable(Object& parent, std::string name, const Place& place, std::string_view sprite, Color tint) {
    Ui::Image& image = AddPicture(parent, std::move(name), place, sprite, tint);
    image.GetRectangle().isHitTarget = true;
    return image;
}

Ui::Button& AddGlassButton(Object& parent, std::string name, const Place& place, std::string_view icon) {
    Object& button = AddPlate(parent, std::move(name), place, Glass).Owner();
    // Without an icon the plate stays empty for the caller to fill, as the controls button does
    // with two labels.
    if (!icon.empty()) AddPicture(button, "Icon", Place::Fill(18), icon);
    return button.Add<Ui::Button>();
}

void AddKeyLabel(Object& parent, Vec2 anchor, Vec2 offset, std::string keys) {
    // Width 0 is a start value that the pill replaces. The height holds: the label takes 18 * 1.5
    // = 27 of the 30.
    Object& cap = AddNode(parent, "Key", Around(anchor, offset, {0, 30}));
    MakePill(cap, Theme::Snow.WithAlpha(0.92f), 11);
    AddFittedLabel(cap, "Name", std::move(keys), Theme::Heading.Sized(18).Colored(Theme::Navy));
    cap.Add<Ui::Group>();
    cap.Add<Gameplay::KeyLabel>();
}

void BindKey(Object& control, Key key, std::string name) {
    control.Add<Gameplay::KeyButton>(key);
    AddKeyLabel(control, Anchor::Bottom, {0, -2}, std::move(name));
}

void MakePill(Object& node, Color color, float padding, float spacing) {
    node.Add<Ui::Image>(Ui::Sprite("kit/plate"), color);
    auto& layout = node.Add<Ui::LineLayout>(Ui::LineLayout::Row, spacing);
    // Padding goes to the sides only; the height stays with the node's own place.
    layout.padding = {padding, 0};
    layout.fitsContent = true;
}

Ui::Text& AddFittedLabel(Object& parent, std::string name, std::string text, const Ui::TextStyle& style) {
    // The height is one and a half times the font size, so 24 gives 36. The width starts at 0 and
    // is left to the text.
    Ui::Text& label = AddLabel(parent, std::move(name), Place::Sized(0, style.size * 1.5f), std::move(text), style);
    label.fitsWidth = true;
    return label;
}

}  // namespace Aerovant::Content::HudKit

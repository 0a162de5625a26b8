#pragma once

#include "content/kit/kit.h"
#include "engine/core/input.h"

// What the parts of the HUD share. All of it has to read over a bright sky.
namespace Aerovant::Content::HudKit {

inline constexpr float Margin = 36;
inline constexpr Color Glass = Theme::Night.WithAlpha(0.62f);

inline const Ui::TextStyle Small = Theme::Heading.Sized(24).Shadowed();
inline const Ui::TextStyle Spaced{
    .size = 22, .weight = Ui::FontWeight::Bold, .color = Theme::Mist, .letterSpacing = 0.14f};

/// Centred on a point that lies `offset` from the parent's `anchor`.
inline Place Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, Anchor::Center, offset, size};
}

/// For a widget that starts switched off.
template <class T>
T& Hidden(T& widget) {
    widget.Owner().SetActive(false);
    return widget;
}

/// A group that starts faded out.
Ui::Group& AddFadedGroup(Object& parent, std::string name, const Place& place);
/// A band of colour that fades out towards both ends.
Ui::Image& AddRibbon(Object& parent, std::string name, const Place& place, Color color);
/// Something round or square for fingers to land on.
Ui::Image& AddTouchable(Object& parent, std::string name, const Place& place, std::string_view sprite, Color tint = {});
Ui::Button& AddGlassButton(Object& parent, std::string name, const Place& place, std::string_view icon = {});
/// A key cap for players at a keyboard.
void AddKeyLabel(Object& parent, Vec2 anchor, Vec2 offset, std::string keys);
/// Lets a key press `control`, and says so on its lower edge.
void BindKey(Object& control, Key key, std::string name);
/// A plate that lines up its children and takes the width that they need.
void MakePill(Object& node, Color color, float padding, float spacing = 0);
/// A label that takes the width of its text, for rows.
Ui::Text& AddFittedLabel(Object& parent, std::string name, std::string text, const Ui::TextStyle& style);

}  // namespace Aerovant::Content::HudKit

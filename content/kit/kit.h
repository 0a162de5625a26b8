#pragma once

#include "app/framework/basic_view_controllers.h"
#include "content/kit/theme.h"

namespace Aerovant::Content {

using Ui::AddNode;
using Ui::Place;
namespace Anchor = Ui::Anchor;
using ButtonColor = Framework::GenericPopupButtonColor;

// The pieces that screens are built from. Each adds a named node under `parent` and returns its main widget.

/// Makes `root` a named canvas.
void MakeScreen(Object& root, std::string name, int sortingOrder = Theme::ScreenOrder);

Ui::Text& AddLabel(Object& parent, std::string name, const Place& place, std::string text, const Ui::TextStyle& style);
/// `sprite` is a name below content/sprites.
Ui::Image& AddPicture(Object& parent, std::string name, const Place& place, std::string_view sprite, Color tint = {});
/// A plain area of colour.
Ui::Image& AddFill(Object& parent, std::string name, const Place& place, Color color);
/// A rounded area of colour: a card, a row or a track.
Ui::Image& AddPlate(Object& parent, std::string name, const Place& place, Color color = Theme::Slate);
/// The navy surface with an outline that menus stand on. Taps do not pass through it.
Object& AddPanel(Object& parent, std::string name, const Place& place);
/// A track with a bar in it; set the bar's `fillAmount`.
Ui::Image& AddBar(Object& parent, std::string name, const Place& place, Color color);

Ui::LineLayout& AddRow(Object& parent, std::string name, const Place& place, float spacing = Theme::Gap,
                       Vec2 align = Anchor::Center);
/// Its children take its width.
Ui::LineLayout& AddColumn(Object& parent, std::string name, const Place& place, float spacing = Theme::Gap,
                          Vec2 align = Anchor::Top);

struct LabeledButton {
    Ui::Button& button;
    Ui::Text& label;
};

Ui::Sprite ButtonSprite(ButtonColor color);
/// `Original` is the quiet slate button; keep `Yellow` for the one main action of a screen.
LabeledButton AddButton(Object& parent, std::string name, const Place& place, std::string text,
                        ButtonColor color = ButtonColor::Original);
Ui::Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string_view icon);
/// A button with no look of its own, to put things into.
Ui::Button& AddTapArea(Object& parent, std::string name, const Place& place);
/// Shades the screen beneath and catches its taps.
Ui::Button& AddBackdrop(Object& parent);

struct Popup {
    Ui::Group& group;
    Ui::Button& backdrop;
    Object& header;
    Ui::Text& title;
    Ui::Button& closeButton;
    Object& body;  ///< a column; the panel takes its height
};

/// Makes `root` a popup: a backdrop, and a centred panel with a title and a close cross.
Popup MakePopup(Object& root, std::string name, std::string title, float width);

}  // namespace Aerovant::Content

/*
 * Turns short calls into named nodes with their widgets attached. Larger pieces are stacked from
 * smaller ones: AddPlate and AddPanel choose a sprite for AddPicture, AddButton adds a label to a
 * coloured tap area, and MakePopup joins a backdrop, a panel, a header, a body and a close button.
 * The references returned point into the node tree and are good only while their nodes live. A
 * button's colour lies in its sprite, which CaptionContrast watches to colour the caption.
 */
#include "content/kit/kit.h"

namespace Aerovant::Content {
namespace {

/// A button's caption is dark on the bright colours and light on the slate one, whichever is set later.
class CaptionContrast : public Ui::Widget {
public:
    CaptionContrast(Ui::Image& background, Ui::Text& label) : _background(background), _label(label) {}

    // Runs the check at once, so a caption does not wait for the next update to get its colour.
    void Enabled() override { LateUpdate(); }
    void LateUpdate() override {
        // The exchange stores the current sprite and yields the previous one, so equal values mean
        // nothing changed. When yellow turns to slate the two differ and the caption becomes Snow;
        // the next update finds slate twice and returns. A caption colour set elsewhere therefore
        // lasts until the sprite changes.
        if (std::exchange(_shown, _background->sprite) == _background->sprite) return;
        _label->color = _shown == ButtonSprite(ButtonColor::Original) ? Theme::Snow : Theme::Navy;
    }

private:
    Ref<Ui::Image> _background;
    Ref<Ui::Text> _label;
    Ui::Sprite _shown;
};

Ui::Button& AddColoredButton(Object& parent, std::string name, const Place& place, ButtonColor color) {
    Ui::Button& button = AddTapArea(parent, std::move(name), place);
    // The image sits on the button's own object and is kept as its background, which AddButton
    // relies on when it sets up the contrast.
    button.background = button.Owner().Add<Ui::Image>(ButtonSprite(color));
    return button;
}

}  // namespace

void MakeScreen(Object& root, std::string name, int sortingOrder) {
    root.SetName(std::move(name));
    root.Add<Ui::Rectangle>();
    root.Add<Ui::Canvas>(sortingOrder);
}

Ui::Text& AddLabel(Object& parent, std::string name, const Place& place, std::string text, const Ui::TextStyle& style) {
    return AddNode(parent, std::move(name), place).Add<Ui::Text>(std::move(text), style);
}

Ui::Image& AddPicture(Object& parent, std::string name, const Place& place, std::string_view sprite, Color tint) {
    return AddNode(parent, std::move(name), place).Add<Ui::Image>(Ui::Sprite(sprite), tint);
}

Ui::Image& AddFill(Object& parent, std::string name, const Place& place, Color color) {
    return AddNode(parent, std::move(name), place).Add<Ui::Image>(Ui::Sprite(), color);
}

Ui::Image& AddPlate(Object& parent, std::string name, const Place& place, Color color) {
    return AddPicture(parent, std::move(name), place, "kit/plate", color);
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
    Ui::Image& panel = AddPicture(parent, std::move(name), place, "kit/panel");
    // This flag is what sets a panel apart from a plain picture with the same sprite, which lets
    // taps through.
    panel.GetRectangle().isHitTarget = true;
    return panel.Owner();
}

Ui::Image& AddBar(Object& parent, std::string name, const Place& place, Color color) {
    Object& track = AddPlate(parent, std::move(name), place, Theme::Night.WithAlpha(0.7f)).Owner();
    // Callers get the inner bar, not the track. To move or hide the whole gauge they have to go to
    // its parent.
    return AddPlate(track, "Bar", Place::Fill(), color);
}

Ui::LineLayout& AddRow(Object& parent, std::string name, const Place& place, float spacing, Vec2 align) {
    return AddNode(parent, std::move(name), place).Add<Ui::LineLayout>(Ui::LineLayout::Row, spacing, align);
}

Ui::LineLayout& AddColumn(Object& parent, std::string name, const Place& place, float spacing, Vec2 align) {
    auto& column = AddNode(parent, std::move(name), place).Add<Ui::LineLayout>(Ui::LineLayout::Column, spacing, align);
    column.stretchesChildren = true;
    return column;
}

Ui::Sprite ButtonSprite(ButtonColor color) {
    // Indexed by the numeric value of ButtonColor, so the names must keep the enum's order. A new
    // colour needs its name at the same position, as a value above 4 would fall outside the array.
    static constexpr const char* names[] = {"slate", "white", "green", "yellow", "red"};
    return Ui::Sprite(fmt::format("kit/button-{}", names[static_cast<int>(color)]));
}

LabeledButton AddButton(Object& parent, std::string name, const Place& place, std::string text, ButtonColor color) {
    Ui::Button& button = AddColoredButton(parent, std::move(name), place, color);
    // The bottom inset is 4 larger than the top one, which lifts the caption's centre by 2 units.
    Ui::Text& label = AddLabel(button.Owner(), "Label", Place::Fill({20, 6, 20, 10}), std::move(text), Theme::Heading);
    button.Owner().Add<CaptionContrast>(*button.background, label);
    return {button, label};
}

Ui::Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string_view icon) {
    Ui::Button& button = AddColoredButton(parent, std::move(name), place, ButtonColor::Original);
    // Given as fractions, so the icon scales with the button. It takes 54% of either side: on the
    // popup's cross of 72 units that is about 39, a little above the middle.
    AddPicture(button.Owner(), "Icon", Place{{0.23f, 0.25f}, {0.77f, 0.79f}}, icon);
    return button;
}

Ui::Button& AddTapArea(Object& parent, std::string name, const Place& place) {
    return AddNode(parent, std::move(name), place).Add<Ui::Button>();
}

Ui::Button& AddBackdrop(Object& parent) {
    auto& backdrop =
        AddFill(parent, "Backdrop", Place::Fill(), Theme::Night.WithAlpha(0.78f)).Owner().Add<Ui::Button>();
    backdrop.showsState = false;
    return backdrop;
}

Popup MakePopup(Object& root, std::string name, std::string title, float width) {
    constexpr float headerHeight = 124;

    MakeScreen(root, std::move(name));
    Ui::Button& backdrop = AddBackdrop(root);
    // The height starts at 0 and comes from the column added next, which fits itself to the header
    // and the body.
    Object& panel = AddPanel(root, "Panel", Place::Sized(width, 0));
    auto& sections = panel.Add<Ui::LineLayout>(Ui::LineLayout::Column);
    sections.stretchesChildren = sections.fitsContent = true;

    Object& header = AddNode(panel, "Header", Place::Sized(0, headerHeight));
    // The side insets of 130 keep the title clear of the close button, which reaches 26 + 72 = 98
    // in from the right, and keep it centred.
    Ui::Text& titleText = AddLabel(header, "Title", Place::Fill({130, 16}), std::move(title), Theme::Title);
    AddFill(header, "Rule", Place::Bottom(2).Inset({Theme::Margin, 0}), Theme::Steel);
    // Six units tall and lowered by 2, it runs from -2 to 4 and so is centred on the rule, which
    // runs from 0 to 2.
    AddFill(header, "Accent", Place::At(Anchor::Bottom, {0, -2}, {140, 6}), Theme::Ice);

    Ui::LineLayout& body = AddColumn(panel, "Body", {}, 1.5f * Theme::Gap);
    body.padding = Theme::Margin;
    body.fitsContent = true;

    Ui::Button& close =
        AddIconButton(panel, "CloseButton", Place::At(Anchor::TopRight, {-26, -26}, {72, 72}), "kit/close");
    // The button is a child of the panel, whose column would otherwise line it up as a further
    // section and stretch it to the full width.
    close.GetRectangle().ignoresLayout = true;
    return {root.Add<Ui::Group>(), backdrop, header, titleText, close, body.Owner()};
}

}  // namespace Aerovant::Content

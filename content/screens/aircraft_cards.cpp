/*
 * Builds the aircraft card, the part card and the attributes panel, and hands their widgets to the
 * view components through public fields. Labels start empty and bars at zero length, for the views
 * to fill. Both cards come from MakeCard and differ in width, tier style and the part card's extra
 * drawing. Children added later lie over earlier ones, so the order of the calls matters.
 */
#include "content/screens/aircraft_cards.h"

#include "menus/cards/aircraft_item.h"

namespace Aerovant::Content {
namespace {

constexpr float PanelWidth = 540;
constexpr float PanelPadding = 32;
constexpr float PanelHeaderHeight = 104;
constexpr float AttributeHeight = 88;

/// Draws the part that its card turns out to stand for.
class PartDrawing : public Ui::Widget {
public:
    // The item's id is not known while the card is being built, so the sprite is chosen at Start.
    // An id of "wings" gives "parts/wings"; one that is not in the list keeps the picture set by
    // BuildPartCard.
    void Start() override {
        static constexpr std::string_view drawnParts[] = {"cockpit", "fuselage", "weapons", "wings", "turbo"};
        const std::string& part = Owner().GetInParents<Views::AircraftItem>()->ItemId();
        if (std::ranges::count(drawnParts, part)) Owner().Require<Ui::Image>().sprite = Ui::Sprite("parts/" + part);
    }
};

Views::AircraftItem& MakeCard(Object& root, std::string name, float width) {
    root.SetName(std::move(name));
    root.Add<Ui::Rectangle>(Place::Sized(width, CardHeight));
    root.Add<Ui::Image>(Ui::Sprite("cards/idle"));
    auto& card = root.Add<Views::AircraftItem>();
    card.button = root.Add<Ui::Button>();
    card.canvasGroup = root.Add<Ui::Group>();
    card.activeBgSprite = Ui::Sprite("cards/owned");
    card.selectedBgSprite = Ui::Sprite("cards/selected");
    card.statusBackgroundImage = AddPicture(root, "Status", Place::Fill(), "cards/owned");
    // Has no sprite of its own yet; it is added after the status background so as to lie over it.
    card.aircraftImage = AddFill(root, "Picture", Place::Fill({16, 40, 16, 54}), {});

    const Place upper = Place::Top(32, 14).Inset({20, 0});
    const Ui::TextStyle small = Theme::Caption.Sized(24);
    card.nameLabel = AddLabel(root, "Name", Place::Bottom(44, 14).Inset({20, 0}), "", Theme::Heading.Sized(32));
    card.tierLabel = AddLabel(root, "Tier", upper, "", small.Aligned(Anchor::Left).Colored(Theme::Snow));
    card.powerLabel = AddLabel(root, "Power", upper, "", small.Aligned(Anchor::Right));
    card.lockedPanel = AddPicture(root, "Locked", Place::Sized(64, 64), "icons/icon-lock").Owner();
    return card;
}

Ui::Image& AddGrowingBar(Object& track, std::string name, Color color) {
    // The pivot at the left edge makes the bar grow rightwards as its x scale goes from 0 to 1.
    // With a central pivot it would spread both ways.
    Ui::Image& bar = AddPlate(track, std::move(name), Place::Fill().WithPivot(Anchor::Left), color);
    bar.Owner().SetLocalScale({0, 1, 1});
    return bar;
}

Views::AircraftAttributeItem& AddAttribute(Object& column, std::string name) {
    Object& node = AddNode(column, std::move(name), Place::Sized(0, AttributeHeight));
    auto& item = node.Add<Views::AircraftAttributeItem>();
    const Place line = Place::Top(40, 14);
    item.attributeNameLabel = AddLabel(node, "Name", line, "", Theme::Caption.Sized(28).Aligned(Anchor::Left));

    Object& numbers = AddRow(node, "Numbers", line, 14, Anchor::Right).Owner();
    item.attributeValueLabel = AddLabel(numbers, "Value", Place::Sized(0, 40), "", Theme::Heading.Sized(30));
    item.attributeUpgradeModifierValueLabel =
        AddLabel(numbers, "Gain", Place::Sized(0, 40), "", Theme::Heading.Sized(30).Colored(Theme::Mint));
    // Both labels are placed with a width of 0 and take their width from their text, so the row
    // can pack value and gain against the right edge.
    item.attributeValueLabel->fitsWidth = item.attributeUpgradeModifierValueLabel->fitsWidth = true;

    Object& track = AddPlate(node, "Track", Place::Top(16, 60), Theme::Night).Owner();
    // The preview lies under the bar, so only the gain shows: with the bar at 0.6 and the preview
    // at 0.75, mint is seen from 60% to 75% of the track.
    item.attributeFillUpgradeImage = AddGrowingBar(track, "Preview", Theme::Mint);
    item.attributeFillImage = AddGrowingBar(track, "Bar", Theme::Ice);
    return item;
}

}  // namespace

void BuildAircraftCard(Object& root) {
    MakeCard(root, "AircraftCard", 300);
}

void BuildPartCard(Object& root) {
    // Replaces the whole style, so the left alignment given by MakeCard goes as well.
    MakeCard(root, "PartCard", 180).tierLabel->SetStyle(Theme::Caption.Sized(24).Colored(Theme::Snow));
    AddPicture(root, "Drawing", Place::Fill({16, 50, 16, 60}), "icons/icon-upgrade").Owner().Add<PartDrawing>();
}

Views::AircraftAttributesPanel& AddAttributesPanel(Object& parent, Vec2 anchor, Vec2 offset, float footerHeight) {
    // The 4 counts the AddAttribute calls below and must follow them. Header and bars take 104 + 4
    // * 88 = 456 units, before the gap and the footer.
    const float height = PanelHeaderHeight + 4 * AttributeHeight + Theme::Gap + footerHeight;
    Object& node = AddPanel(parent, "Attributes", Place::At(anchor, offset, {PanelWidth, height}));
    auto& panel = node.Add<Views::AircraftAttributesPanel>();

    Object& header = AddNode(node, "Header", Place::Top(PanelHeaderHeight).Inset({PanelPadding, 0}));
    // The inset of 190 on the right keeps the title clear of the power label, which is 180 wide.
    panel.aircraftTitle =
        AddLabel(header, "Title", Place::Fill({0, 12, 190, 8}), "", Theme::Title.Aligned(Anchor::Left));
    panel.aircraftPower = AddLabel(header, "Power", Place::Right(180).Inset({0, 24, 0, 8}), "",
                                   Theme::Caption.Sized(24).Aligned(Anchor::Right));
    AddFill(header, "Rule", Place::Bottom(2), Theme::Steel);

    Object& bars =
        AddColumn(node, "Bars", Place::Fill({PanelPadding, PanelHeaderHeight + 6, PanelPadding, 0}), 0).Owner();
    panel.durabilityAttributeItem = AddAttribute(bars, "Durability");
    panel.firepowerAttributeItem = AddAttribute(bars, "Firepower");
    panel.maneuverabilityAttributeItem = AddAttribute(bars, "Maneuverability");
    panel.speedAttributeItem = AddAttribute(bars, "Speed");
    return panel;
}

}  // namespace Aerovant::Content

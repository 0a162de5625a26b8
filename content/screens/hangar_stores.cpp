/*
 * Builds the upgrade store and the aircraft store from the same parts: a shelf of cards at the
 * bottom, an attributes panel on the right and a top bar. They differ in the card template and in
 * the action at the panel's foot. The panel has to exist before the action, which is added to the
 * panel's object. Several states of an action share one place, and the choice between them is left
 * to the components that receive the references.
 */
#include "content/screens/hangar_stores.h"

#include "content/kit/widgets.h"
#include "content/screens/aircraft_cards.h"
#include "content/screens/top_bar.h"
#include "menus/aircraft_store/aircraft_store_view.h"
#include "menus/upgrade_store/upgrade_store_view.h"

namespace Aerovant::Content {
namespace {

constexpr float ShelfHeight = CardHeight + 2 * Theme::Gap;
constexpr float ActionHeight = 112;
constexpr float ActionInset = 32;
constexpr float PriceWidth = 204;

// The action reaches from 32 to 32 + 112 = 144 above the panel's bottom, which is exactly the foot
// that AddSidePanel reserves.
const Place ActionPlace = Place::Bottom(ActionHeight, ActionInset).Inset({ActionInset, 0});
const Place WholeAction = Place::Fill({20, 6, 20, 10});
// The price plate starts 204 + 14 = 218 from the button's right end. The text stops at 204 + 28 =
// 232, so 14 stay free between them.
const Place BesidePrice = Place::Fill({20, 6, PriceWidth + 28, 10});
const Ui::TextStyle ActionText = Theme::Heading.Sized(40).Colored(Theme::Navy);

Views::ScrollViewSelection& AddShelf(Object& root) {
    Object& shelf = AddFill(root, "Shelf", Place::Bottom(ShelfHeight), Theme::Night.WithAlpha(0.9f)).Owner();
    AddFill(shelf, "Rule", Place::Top(2), Theme::Steel);
    return AddCarousel(shelf, "Cards", Place::Fill());
}

/// Midway between the top bar and the shelf, with room for the action at its foot.
Views::AircraftAttributesPanel& AddSidePanel(Object& root) {
    // The middle of the free space lies above the screen's centre by half of what the shelf is
    // taller than the bar; the 16 lifts it by 8 more. A shelf of 500 and a bar of 100 would give
    // (500 - 100 + 16) / 2 = 208.
    const Vec2 offset(-Theme::Margin, (ShelfHeight - TopBarHeight + 16) / 2);
    return AddAttributesPanel(root, Anchor::Right, offset, ActionHeight + ActionInset);
}

/// A dark inlay at a button's right end, on which both currencies stand out.
Object& AddPricePlate(Object& button) {
    return AddPlate(button, "Price", Place::Right(PriceWidth, 14).Inset({0, 14, 0, 19}), Theme::Navy).Owner();
}

// Builds one button with all its faces on top of each other. The upgrade text and the waiting
// region stand beside the price, while the claim and maximum texts take the whole width and so
// need the price region out of the way.
Views::UpgradePurchaseButton& AddUpgradeAction(Object& panel) {
    Ui::Button& button = AddTapArea(panel, "ActionButton", ActionPlace);
    Object& node = button.Owner();
    auto& action = node.Add<Views::UpgradePurchaseButton>();
    // The list is read by position, and its first entry is also the background that the button
    // starts with, so a new order changes the look.
    action.buttonColors = {ButtonSprite(ButtonColor::Yellow), ButtonSprite(ButtonColor::White),
                           ButtonSprite(ButtonColor::Green), ButtonSprite(ButtonColor::Original)};
    action.button = button;
    button.background = node.Add<Ui::Image>(action.buttonColors.front());

    action.upgradeText = AddLabel(node, "Upgrade", BesidePrice, "UPGRADE", ActionText);
    action.claimText = AddLabel(node, "Claim", WholeAction, "CLAIM", ActionText);
    action.maxedText = AddLabel(node, "Maxed", WholeAction, "MAX LEVEL", ActionText.Colored(Theme::Mist));

    Object& waiting = AddNode(node, "Waiting", BesidePrice);
    action.remainingTimeRegion = waiting;
    AddLabel(waiting, "Skip", Place::Top(46, 6), "SKIP", ActionText.Sized(36));
    action.remainingTimeText = AddLabel(waiting, "Time", Place::Bottom(36, 8), "", ActionText.Sized(28));

    action.priceRegion = AddPricePlate(node);
    action.priceValue = AddLabel(*action.priceRegion, "Amount", Place::Fill({12, 0}), "", Theme::Heading);
    return action;
}

// Equip, equipped and buy share one place in the panel, so only one of them should be visible at a
// time. The equipped mark is a plain picture with no button on it.
void AddAircraftActions(Views::AircraftStoreView& view, Object& panel) {
    const LabeledButton equip = AddButton(panel, "EquipButton", ActionPlace, "EQUIP", ButtonColor::Green);
    equip.label.SetStyle(ActionText);
    view.selectAircraftButton = equip.button;

    Object& mark = AddPicture(panel, "Equipped", ActionPlace, "kit/outline", Theme::Mint.WithAlpha(0.5f)).Owner();
    Object& words = AddRow(mark, "Words", Place::Fill(), 16).Owner();
    AddPicture(words, "Check", Place::Sized(44, 44), "kit/check", Theme::Mint);
    AddLabel(words, "Label", Place::Sized(0, 60), "EQUIPPED", ActionText.Colored(Theme::Mint)).fitsWidth = true;
    view.selectedAircraftButton = mark;

    const LabeledButton buy = AddButton(panel, "BuyButton", ActionPlace, "BUY", ButtonColor::Yellow);
    buy.label.SetStyle(ActionText);
    buy.label.GetRectangle().SetPlace(BesidePrice);
    view.purchaseAircraftButton = buy.button;
    Object& price = AddPricePlate(buy.button.Owner());
    // The icon ends at 14 + 42 = 56 and the amount starts at 62. The soft icon is a start value;
    // both icons are handed over below for the swap.
    view.purchaseAircraftCurrencyIcon =
        AddPicture(price, "Currency", Place::At(Anchor::Left, {14, 0}, {42, 42}), "icons/icon-soft");
    view.purchaseAircraftValueLabel = AddLabel(price, "Amount", Place::Fill({62, 0, 12, 0}), "", Theme::Heading);
    view.hardCurrencyIcon = Ui::Sprite("icons/icon-hard");
    view.softCurrencyIcon = Ui::Sprite("icons/icon-soft");
}

}  // namespace

void BuildUpgradeStoreView(Object& root) {
    MakeScreen(root, "UpgradeStoreView");
    auto& view = root.Add<Views::UpgradeStoreView>();
    view.upgradeScrollView = AddShelf(root);
    view.aircraftItemPrefab = BuildPartCard;
    view.statsPanel = AddSidePanel(root);
    view.upgradePurchaseButton = AddUpgradeAction(view.statsPanel->Owner());
    view.topBar = AddTopBar(root);
}

void BuildAircraftStoreView(Object& root) {
    MakeScreen(root, "AircraftStoreView");
    auto& view = root.Add<Views::AircraftStoreView>();
    view.aircraftScrollView = AddShelf(root);
    view.aircraftItemPrefab = BuildAircraftCard;
    view.statsPanel = AddSidePanel(root);
    AddAircraftActions(view, view.statsPanel->Owner());
    view.topBar = AddTopBar(root);
}

}  // namespace Aerovant::Content

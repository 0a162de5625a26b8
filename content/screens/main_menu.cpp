/*
 * Builds the hangar's main menu and the popup that asks for a rating. The menu puts three tiles at
 * the lower left and the battle button at the lower right, over a shade that is added before them.
 * Each button goes into a field of the view, and this code attaches no click handlers itself. The
 * rating popup uses the common popup frame and fills its body from top to bottom.
 */
#include "content/screens/main_menu.h"

#include "content/kit/widgets.h"
#include "content/screens/top_bar.h"
#include "menus/hangar/hangar_view.h"
#include "menus/hangar/rating_view_controller.h"

namespace Aerovant::Content {
namespace {

constexpr float TileHeight = 168;

/// Darkens the hangar's floor towards the bottom edge, so that the buttons stand out.
void AddFloorShade(Object& root) {
    // The gradient fades out at its own bottom, so it is turned by 180 degrees to be dark at the
    // screen's edge. The pivot must be the centre: turned about its bottom edge, the band of 340
    // would leave the screen.
    Ui::Image& shade =
        AddFill(root, "Shade", Place::Bottom(340).WithPivot(Anchor::Center), Theme::Night.WithAlpha(0.9f));
    shade.bottomColor = Theme::Night.WithAlpha(0);
    shade.GetRectangle().SetAngle(180);
}

Ui::Button& AddTile(Object& row, std::string name, std::string caption, std::string_view icon) {
    const LabeledButton tile = AddButton(row, std::move(name), Place::Sized(272, TileHeight), std::move(caption));
    // The caption takes 20 to 68 from the bottom and the icon ends at 168 - 24 - 68 = 76, which
    // leaves 8 between them.
    tile.label.GetRectangle().SetPlace(Place::Bottom(48, 20).Inset({16, 0}));
    tile.label.SetStyle(Theme::Heading.Sized(30));
    AddPicture(tile.button.Owner(), "Icon", Place::At(Anchor::Top, {0, -24}, {68, 68}), icon, Theme::Ice);
    return tile.button;
}

Ui::Button& AddBattleButton(Object& root) {
    const Place place = Place::At(Anchor::BottomRight, {-Theme::Margin, Theme::Margin}, {520, TileHeight});
    const LabeledButton battle = AddButton(root, "BattleButton", place, "BATTLE", ButtonColor::Yellow);
    // The text starts where the icon ends, at 52 + 88 = 140, so both numbers move together.
    battle.label.GetRectangle().SetPlace(Place::Fill({140, 6, 30, 10}));
    battle.label.SetStyle(Theme::Display.Sized(68));
    AddPicture(battle.button.Owner(), "Icon", Place::At(Anchor::Left, {52, 3}, {88, 88}), "icons/icon-aim",
               Theme::Navy);
    return battle.button;
}

}  // namespace

void BuildHangarView(Object& root) {
    MakeScreen(root, "HangarView");
    auto& view = root.Add<Views::HangarView>();
    AddFloorShade(root);

    const Place tiles = Place::At(Anchor::BottomLeft, Vec2(Theme::Margin), {1000, TileHeight});
    Object& row = AddRow(root, "Places", tiles, Theme::Gap, Anchor::Left).Owner();
    view.storeButton = AddTile(row, "StoreButton", "STORE", "icons/icon-store");
    view.aircraftButton = AddTile(row, "AircraftButton", "HANGAR", "icons/icon-aircraft");
    view.upgradeButton = AddTile(row, "UpgradeButton", "UPGRADES", "icons/icon-upgrade");
    view.battleButton = AddBattleButton(root);
    // The highlight is added to the battle button's object, so the button has to be stored first.
    view.BattleButtonHighlight = AddHighlight(view.battleButton->Owner());
    view.topBar = AddTopBar(root, BackButton::Hidden);
}

void BuildRatingView(Object& root) {
    const Popup popup = MakePopup(root, "RatingView", "ENJOYING AEROVANT?", 1000);
    auto& view = root.Add<Views::RatingView>();
    view.backdrop = popup.backdrop;
    view.closeButton = popup.closeButton;

    Object& stars = AddRow(popup.body, "Stars", Place::Sized(0, 96)).Owner();
    // The stars are only pictures: they take no clicks and are not handed to the view. The answer
    // comes from the two buttons below.
    for (int star = 0; star < 5; ++star)
        AddPicture(stars, "Star", Place::Sized(96, 96), "icons/icon-score", Theme::Gold);
    AddLabel(popup.body, "Message", Place::Sized(0, 110),
             "Good flying, pilot!\nA rating helps others find the squadron.", Theme::Body.Wrapped());

    const Place button = Place::Sized(400, Theme::ButtonHeight);
    Object& buttons = AddRow(popup.body, "Buttons", Place::Sized(0, Theme::ButtonHeight)).Owner();
    view.cancelButton = AddButton(buttons, "CancelButton", button, "NOT NOW").button;
    view.okButton = AddButton(buttons, "OkButton", button, "RATE", ButtonColor::Yellow).button;
}

}  // namespace Aerovant::Content

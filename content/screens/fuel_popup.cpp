/*
 * Builds the fuel popup with two alternative layouts in one body, one for a full tank and one for
 * a tank with room left. BuildFuelDetailsView makes the popup frame first, because both layouts
 * hang under its body, and passes the frame's parts to the view. Each helper then stores its
 * layout's root in the view, so that a whole layout can be switched at once. Neither is hidden
 * here.
 */
#include "content/screens/fuel_popup.h"

#include "content/screens/top_bar.h"
#include "menus/fuel/fuel_details_view.h"

namespace Aerovant::Content {
namespace {

constexpr float PopupWidth = 1000;
const Vec2 GaugeSize{600, 96};

/// A gas can beside a gauge of ten charges.
Views::FuelTankView& AddTank(Object& parent, std::string name) {
    Object& row = AddRow(parent, std::move(name), Place::Sized(0, GaugeSize.y), Theme::Gap).Owner();
    AddPicture(row, "Icon", Place::Sized(80, 80), "icons/icon-gas");
    return AddFuelTank(row, "Gauge", Place::Sized(GaugeSize.x, GaugeSize.y));
}

void AddFullTank(Views::FuelDetailsView& view, Object& body) {
    Object& layout = AddColumn(body, "FullTank", Place::Sized(0, 0), 1.5f * Theme::Gap).Owner();
    // The column is placed with no height of its own, so it has to take the height of its content.
    layout.Require<Ui::LineLayout>().fitsContent = true;
    view.fullTankView = layout;

    Views::FuelTankView& tank = AddTank(layout, "Tank");
    // This gauge is fixed at full here, since its layout has no field for it in the view; the
    // gauges of the other layout are handed over unfilled.
    tank.SetupWithTenCharges();
    tank.SetFillRatio(1);
    AddLabel(layout, "Message", Place::Sized(0, 100), "Every slot is filled.\nYou are ready for battle.",
             Theme::Body.Wrapped());
    Object& buttons = AddRow(layout, "Buttons", Place::Sized(0, Theme::ButtonHeight)).Owner();
    view.okButton =
        AddButton(buttons, "OkButton", Place::Sized(400, Theme::ButtonHeight), "OK", ButtonColor::Yellow).button;
}

void AddNonFullTank(Views::FuelDetailsView& view, Object& body) {
    Object& layout = AddColumn(body, "NonFullTank", Place::Sized(0, 0), 1.5f * Theme::Gap).Owner();
    layout.Require<Ui::LineLayout>().fitsContent = true;
    view.nonFullTankView = layout;

    view.playerTankView = AddTank(layout, "PlayerTank");
    view.timeUntilFreeFuelText = AddLabel(layout, "NextCharge", Place::Sized(0, 56), "", Theme::Body);

    // Inside the 290 the caption ends at 62 and the gauge at 78 + 56 = 134. With 24 below the
    // button, up to 132 remain for its height before it meets the gauge.
    Object& offer = AddPlate(layout, "Refill", Place::Sized(0, 290), Theme::Slate).Owner();
    AddLabel(offer, "Caption", Place::Top(40, 22), "FILL THE WHOLE TANK", Theme::Caption);
    view.playerRefillTankView = AddFuelTank(offer, "Gauge", Place::At(Anchor::Top, {0, -78}, {440, 56}));
    const LabeledButton buy = AddButton(
        offer, "BuyRefillButton", Place::Bottom(Theme::ButtonHeight, 24).Inset({150, 0}), "", ButtonColor::Yellow);
    view.buyRefillButton = buy.button;
    // The button's own label serves as the amount, so its caption starts empty.
    view.buyRefillAmount = buy.label;
}

}  // namespace

void BuildFuelDetailsView(Object& root) {
    const Popup popup = MakePopup(root, "FuelDetailsView", "", PopupWidth);
    auto& view = root.Add<Views::FuelDetailsView>();
    view.canvasGroup = popup.group;
    view.backdrop = popup.backdrop;
    view.closeButton = popup.closeButton;
    view.titleText = popup.title;
    AddFullTank(view, popup.body);
    AddNonFullTank(view, popup.body);
}

}  // namespace Aerovant::Content

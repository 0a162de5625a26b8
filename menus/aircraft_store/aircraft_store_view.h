/*
 * Declares the view of the aircraft store, which holds the widgets and reports clicks through two
 * events. It keeps no record of the aircraft on show: its controller fills the carousel from the
 * item template, calls `SetupWithAircraft` whenever the choice or the ownership changes, and acts
 * on the events.
 */
#pragma once

#include "app/top_bar/top_bar.h"
#include "app/widgets/scroll_view_selection.h"
#include "menus/cards/aircraft_attributes_panel.h"

namespace Aerovant::Views::inline AircraftStore {

/// One aircraft's base attributes, and the button that buys or equips it.
class AircraftStoreView : public TopBarView {
public:
    void Enabled() override;

    ScrollViewSelection& AircraftsListView() const { return *aircraftScrollView; }
    const Template& AircraftItemPrefab() const { return aircraftItemPrefab; }

    // Can be const because it changes the widgets that the references lead to and none of the
    // view's own fields.
    void SetupWithAircraft(const Metagame::Aircraft& aircraft, const Metagame::AircraftAttributes& maxValues,
                           bool isOwned, bool isEquipped) const;
    void HandleEquipAircraftClick() const { EquipClicked(); }
    void HandlePurchaseAircraftClick() const { PurchaseClicked(); }

    Event<> EquipClicked;
    Event<> PurchaseClicked;

    // These references are used without a null check, so they have to be assigned before the view
    // is enabled or set up.
    Ref<AircraftAttributesPanel> statsPanel;
    Ref<Ui::Button> selectAircraftButton;
    Ref<Object> selectedAircraftButton;  ///< only a mark
    Ref<Ui::Button> purchaseAircraftButton;
    Ref<Ui::Text> purchaseAircraftValueLabel;
    Ref<Ui::Image> purchaseAircraftCurrencyIcon;
    Ui::Sprite hardCurrencyIcon;
    Ui::Sprite softCurrencyIcon;
    Ref<ScrollViewSelection> aircraftScrollView;
    Template aircraftItemPrefab;
};

}  // namespace Aerovant::Views::inline AircraftStore

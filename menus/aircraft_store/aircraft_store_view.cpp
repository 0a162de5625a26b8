/*
 * Passes button clicks on as the view's events and fills the widgets for one aircraft, leaving it
 * to the listener to decide what a click may do.
 */
#include "menus/aircraft_store/aircraft_store_view.h"

#include "app/data/utils/format_utils.h"

namespace Aerovant::Views::inline AircraftStore {

void AircraftStoreView::Enabled() {
    selectAircraftButton->OnClick.Add(WhileEnabled(), [this] { HandleEquipAircraftClick(); });
    purchaseAircraftButton->OnClick.Add(WhileEnabled(), [this] { HandlePurchaseAircraftClick(); });
}

void AircraftStoreView::SetupWithAircraft(const Metagame::Aircraft& aircraft,
                                          const Metagame::AircraftAttributes& maxValues, bool isOwned,
                                          bool isEquipped) const {
    statsPanel->Setup(aircraft, maxValues, {}, {});
    // Exactly one of these three shows: the equip button if the aircraft is only owned, the mark
    // if it is equipped too, and the purchase button if it is not owned, whatever `isEquipped`
    // says.
    selectAircraftButton->Owner().SetActive(isOwned && !isEquipped);
    selectedAircraftButton->SetActive(isOwned && isEquipped);
    purchaseAircraftButton->Owner().SetActive(!isOwned);
    purchaseAircraftValueLabel->SetValue(Utils::FormatUtils::FormatInteger(aircraft.PurchaseInfo.Cost()));
    purchaseAircraftCurrencyIcon->sprite = aircraft.PurchaseInfo.Hard > 0 ? hardCurrencyIcon : softCurrencyIcon;
}

}  // namespace Aerovant::Views::inline AircraftStore

/*
 * Runs the aircraft store around an ordered list of aircraft and the index of the one on show. A
 * click on a card stores the index and sends the carousel there; when the carousel reports a
 * selection, the cards, the panel and the hangar's jet are brought in line with it. Equipping and
 * buying go out as requests, and a change in the aircraft cache refreshes the panel and the jet.
 */
#include "menus/aircraft_store/aircraft_store_view_controller.h"

#include "app/data/definitions/aircraft_data.h"
#include "menus/hangar/aircraft_order.h"

namespace Aerovant::Views::inline AircraftStore {

using Metagame::Aircraft;

AircraftStoreViewController::AircraftStoreViewController(
    const Template& viewTemplate, Framework::ISceneWireframe& wireframe, Core::IViewControllerFactory& factory,
    const RemoteConfigCollection& configs, Metagame::MetagameCacheCollection& caches, const Core::FlagCollection& flags,
    const Aircrafts::AircraftPrefabsCollection& aircraftPrefabs, Metagame::MetagameRequestorCollection& requestors,
    Ref<Menus::HangarController> hangarController)
    : SubScreenController(viewTemplate, "HANGAR", wireframe, factory, caches, configs, flags),
      _aircraftPrefabsCollection(aircraftPrefabs),
      _hangarController(std::move(hangarController)),
      _requestorCollection(requestors),
      _maxAttributes(configs.Aircrafts().GetAttributesMaxValues()) {
    // Done during construction so that the list and the index exist before `SetupView` or
    // `Present` reads them.
    SetupCurrentAircraft();
}

void AircraftStoreViewController::Present() {
    SubScreenController::Present();
    // The listeners are attached before the list is filled, so a selection reported while the
    // carousel is being set up already finds its handler.
    Listen(view->EquipClicked, &AircraftStoreViewController::HandleEquipAircraftClick);
    Listen(view->PurchaseClicked, &AircraftStoreViewController::HandlePurchaseAircraftClick);
    Listen(view->AircraftsListView().ItemSelected, &AircraftStoreViewController::HandleItemSelected);
    Listen(cacheCollection->Aircrafts().cacheChanged, &AircraftStoreViewController::OnAircraftsCacheUpdated);
    RefreshAircraftsList();
    _hangarController->CameraFocusManager->ChangeFocusToAircrafts();
    _hangarController->AircraftCamera->FocusOnAircraft();
}

void AircraftStoreViewController::Dismiss() {
    SubScreenController::Dismiss();
    // The hangar or its camera can be gone by the time the screen closes, for instance when both
    // are torn down together, so both are tested here.
    if (_hangarController && _hangarController->AircraftCamera) _hangarController->AircraftCamera->ResetCamera();
}

void AircraftStoreViewController::SetupView() {
    SubScreenController::SetupView();
    SetupAircraft();
}

void AircraftStoreViewController::SetupCurrentAircraft() {
    _orderedAircrafts = Menus::OrderedByTier(configCollection.Aircrafts());
    _currentAircraftIndex = static_cast<int>(Menus::IndexOfSelected(_orderedAircrafts, cacheCollection->Aircrafts()));
}

void AircraftStoreViewController::RefreshAircraftsList() {
    ScrollViewSelection& carousel = view->AircraftsListView();
    std::vector<Ref<Ui::Rectangle>> rects;
    // The cards follow the order of `_orderedAircrafts`, which is what lets one index serve the
    // list and the carousel alike. With no aircraft the body is skipped, and with it the call of
    // `CurrentAircraft`, which would throw.
    for (const Aircraft& aircraft : _orderedAircrafts) {
        auto& card = carousel.Content().Owner().Instantiate(view->AircraftItemPrefab()).Require<AircraftItem>();
        const Ui::Sprite picture =
            _aircraftPrefabsCollection.GetAircraftTypeById(aircraft.PrefabIdentifier).RenderImage();
        card.Setup(aircraft.Id, aircraft.Name, aircraft.Power(), aircraft.Tier, picture, false,
                   aircraft.Id == CurrentAircraft().Id, IsOwned(aircraft.Id));
        Listen(card.ItemSelected, &AircraftStoreViewController::HandleItemClicked);
        _aircraftItemsCompList.emplace_back(card);
        rects.emplace_back(card.GetRectangle());
    }
    carousel.SetUp(std::move(rects), _currentAircraftIndex);
}

void AircraftStoreViewController::RefreshAircraftCardsState() const {
    // Goes over all cards instead of just the old and the new choice, so nobody has to remember
    // the previous index. Ownership is asked of the cache anew for each card.
    for (const Ref<AircraftItem>& card : _aircraftItemsCompList) {
        card->SetBackgrounds(false, card->ItemId() == CurrentAircraft().Id, IsOwned(card->ItemId()));
    }
}

void AircraftStoreViewController::SetupAircraft() const {
    // `CurrentAircraft` throws on an empty list, so with nothing to sell the view and the jet stay
    // as they are.
    if (_orderedAircrafts.empty()) return;
    const Aircraft& aircraft = CurrentAircraft();
    UpdateJetPrefab(aircraft);
    view->SetupWithAircraft(aircraft, _maxAttributes, IsOwned(aircraft.Id),
                            cacheCollection->Aircrafts().IsSelected(aircraft.Id));
}

void AircraftStoreViewController::UpdateJetPrefab(const Aircraft& aircraft) const {
    _hangarController->HangarJet->ChangeJet(aircraft.PrefabIdentifier);
}

void AircraftStoreViewController::HandleItemSelected(int index) {
    // Has to come first: both calls below find the chosen aircraft through this index.
    _currentAircraftIndex = index;
    RefreshAircraftCardsState();
    SetupAircraft();
}

void AircraftStoreViewController::HandleItemClicked(const std::string& itemId) {
    const auto clicked = std::ranges::find(_orderedAircrafts, itemId, &Aircraft::Id);
    // The id comes from a card that was built from this same list, so the search finds it. The
    // distance from the beginning is the index: the third aircraft gives 2.
    _currentAircraftIndex = static_cast<int>(clicked - _orderedAircrafts.begin());
    view->AircraftsListView().SelectedOnClick(_currentAircraftIndex);
}

void AircraftStoreViewController::HandleEquipAircraftClick() const {
    // Relies on the view, which shows the equip button only for an owned aircraft that is not
    // equipped yet.
    _requestorCollection->Aircraft().SelectAircraft(CurrentAircraft().Id);
}

void AircraftStoreViewController::HandlePurchaseAircraftClick() {
    const Aircraft& aircraft = CurrentAircraft();
    // Clicking again while the purchase of this aircraft is under way does nothing, so neither a
    // second question nor a second request follows.
    if (_requestorCollection->Purchase().IsPurchasingAircraft(aircraft.Id)) return;
    if (!cacheCollection->Player().CanPurchase(aircraft.PurchaseInfo)) {
        return HandleNotEnoughCurrency(aircraft.PurchaseInfo);
    }
    if (IsOwned(aircraft.Id)) return;
    // By id, because the carousel can settle on another aircraft while the question is up.
    const auto buy = [this, id = aircraft.Id] { _requestorCollection->Purchase().PurchaseAircraft(id); };
    HandleConfirmPurchase(aircraft.Name, aircraft.PurchaseInfo, Bind(WhilePresented(), buy));
}

void AircraftStoreViewController::OnAircraftsCacheUpdated(Metagame::MetagameAircraftsCache&) const {
    // The cache can change while there is no view, and `SetupAircraft` uses the view without a
    // test of its own.
    if (view) SetupAircraft();
}

}  // namespace Aerovant::Views::inline AircraftStore

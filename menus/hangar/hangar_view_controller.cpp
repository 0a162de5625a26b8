/*
 * Runs the main menu: it shows the player's selected aircraft in the hangar and opens another
 * screen for each button. The constructor sorts the aircraft once, and Present() looks up the
 * selected one in that list, shows its model and moves the camera to the hangar. The button events
 * are connected separately, in SubscribeCallbacks().
 */
#include "menus/hangar/hangar_view_controller.h"

#include "menus/hangar/aircraft_order.h"
#include "menus/hangar/rating_view_controller.h"

namespace Aerovant::Views::inline Hangar {

using Core::IViewControllerFactory;

HangarViewController::HangarViewController(const Template& viewTemplate,
                                           Ref<Brakken::MetagameBase::IMetagameClient> client,
                                           Core::IAppDelegate& appDelegate, Framework::ISceneWireframe& wireframe,
                                           IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                                           const RemoteConfigCollection& configs, const Core::FlagCollection& flags,
                                           Ref<Menus::HangarController> hangarController)
    : TopBarViewControllerImplementation(viewTemplate, "Main Menu", factory, caches, configs, flags),
      _client(std::move(client)),
      _appDelegate(appDelegate),
      _wireframe(wireframe),
      _hangarController(std::move(hangarController)),
      _orderedAircrafts(Menus::OrderedByTier(configs.Aircrafts())) {}

void HangarViewController::Present() {
    TopBarViewControllerImplementation::Present();
    // A missing client is treated like a lost connection. Returning here leaves the jet and the
    // camera as they were.
    if (!_client || _client->IsDisconnected()) return _appDelegate.RestartGame();

    // There is no return after the popup, so the hangar is still set up behind it.
    if (RatingViewController::CanShowRatingPopup(cacheCollection->Player(), configCollection.Rating())) {
        PresentViewController(vcFactory.CreateRatingViewController());
    }
    // This sets the index that PresentAircraft() reads, so it has to come first.
    SetCurrentAircraft();
    PresentAircraft();
    _hangarController->CameraFocusManager->ChangeFocusToHangar();
}

void HangarViewController::SubscribeCallbacks() {
    TopBarViewControllerImplementation::SubscribeCallbacks();
    LeadTo(view->OnBattleButtonClicked, &IViewControllerFactory::CreateBattleViewController);
    LeadTo(view->OnStoreButtonClicked, &IViewControllerFactory::CreateStoreViewController);
    LeadTo(view->OnAircraftButtonClicked, &IViewControllerFactory::CreateAircraftStoreViewController);
    LeadTo(view->OnUpgradeButtonClicked, &IViewControllerFactory::CreateUpgradeStoreViewController);
}

void HangarViewController::LeadTo(Event<>& clicked, CreateScreen create) {
    // The factory method is called at the click and not when subscribing, so no screen is created
    // before the player asks for it.
    Listen(clicked, [this, create] { _wireframe->PresentViewController((vcFactory.*create)()); });
}

void HangarViewController::SetCurrentAircraft() {
    _currentAircraftIndex = Menus::IndexOfSelected(_orderedAircrafts, cacheCollection->Aircrafts());
}

void HangarViewController::PresentAircraft() const {
    // With no aircraft the index is still 0, and reading that element would be out of bounds.
    if (_orderedAircrafts.empty()) return;
    _hangarController->HangarJet->ChangeJet(_orderedAircrafts[_currentAircraftIndex].PrefabIdentifier);
}

}  // namespace Aerovant::Views::inline Hangar

/*
 * Builds each screen's controller by pairing a view template with the services its constructor
 * takes. Screens find their template by name through `ViewNamed`, while the loading view, generic
 * popup and quick message have templates of their own. `Inject` has to run before a screen that
 * uses session services is created, because these are dereferenced on the spot.
 * `Refresh3DControllers` separately supplies the hangar controller that three of the screens
 * receive. Many screens also get the factory itself, through which they can open further screens.
 */
#include "app/shell/view_controller_factory.h"

#include "app/widgets/generic_popup_view_controller.h"
#include "app/widgets/loading_view_controller.h"
#include "app/widgets/onboarding_info_view_controller.h"
#include "app/widgets/quick_message_view_controller.h"
#include "combat/screens/battle_view_controller.h"
#include "combat/screens/gameplay_view_controller.h"
#include "combat/screens/matchmaking_view_controller.h"
#include "engine/core/scenes.h"
#include "menus/aircraft_store/aircraft_store_view_controller.h"
#include "menus/currency_store/store_view_controller.h"
#include "menus/fuel/fuel_details_view_controller.h"
#include "menus/hangar/hangar_view_controller.h"
#include "menus/hangar/rating_view_controller.h"
#include "menus/profile/change_flag_view_controller.h"
#include "menus/profile/change_name_view_controller.h"
#include "menus/ranking/ranking_view_controller.h"
#include "menus/ranks/ranks_view_controller.h"
#include "menus/settings/settings_view_controller.h"
#include "menus/upgrade_store/upgrade_store_view_controller.h"

namespace Aerovant::Core {

using Framework::Create;
using Screen = IViewControllerFactory::Screen;

// Replaces the six session services together. The create methods read these members at the time of
// the call, so a screen made after a new login gets the new session's objects. The hangar
// controller is not touched here.
void ViewControllerFactory::Inject(Metagame::IMetagameClient& metagameClient,
                                   Framework::ISceneWireframe& sceneWireframe,
                                   Metagame::MetagameCacheCollection& caches,
                                   Metagame::MetagameRequestorCollection& requestors, RemoteConfigCollection& configs,
                                   Metagame::IapManager& iap) {
    _client = metagameClient;
    _wireframe = sceneWireframe;
    _cacheCollection = caches;
    _requestorCollection = requestors;
    _configCollection = &configs;
    _iapManager = iap;
}

// Searches the scenes again and keeps the result for the hangar, aircraft store and upgrade store
// screens. Call it once the hangar's scene is there and before creating one of those three, or
// they are built with the earlier reference.
void ViewControllerFactory::Refresh3DControllers() {
    _hangarController = Scenes::Get().FindComponent<Menus::HangarController>();
}

// Like the two methods below, this takes its template straight from the assets. It needs neither
// `Inject` nor a view in the bundle, so it can be used before the first login.
Framework::ILoadingViewController& ViewControllerFactory::CreateLoadingViewController() {
    return Create<Views::Loading::LoadingViewController>(_assets.loadingTemplate);
}

Framework::IGenericPopupViewController& ViewControllerFactory::CreateGenericPopupViewController() {
    return Create<Views::GenericPopup::GenericPopupViewController>(_assets.genericPopupTemplate);
}

Framework::IQuickMessageViewController& ViewControllerFactory::CreateQuickMessage() {
    return Create<Views::QuickMessage::QuickMessageViewController>(_assets.quickMessageTemplate);
}

Screen& ViewControllerFactory::CreateHangarViewController() {
    // The client and the hangar controller are passed on as references that may be empty. The
    // other services are dereferenced here and must be set by now.
    return Create<Views::HangarViewController>(ViewNamed("HangarView"), _client, _appDelegate, *_wireframe, *this,
                                               *_cacheCollection, *_configCollection, *_assets.flagCollection,
                                               _hangarController);
}

// Needs nothing but its template, as do the settings and ranking screens, so these work without
// `Inject`.
Screen& ViewControllerFactory::CreateRatingViewController() {
    return Create<Views::RatingViewController>(ViewNamed("RatingView"));
}

Screen& ViewControllerFactory::CreateBattleViewController() {
    // The battle, matchmaking and gameplay screens are all handed the same match data object, so
    // what one of them writes there the others can read.
    return Create<Views::Battle::BattleViewController>(ViewNamed("BattleView"), *_wireframe, *this, *_cacheCollection,
                                                       *_configCollection, *_assets.matchData);
}

Screen& ViewControllerFactory::CreateMatchmakingViewController() {
    return Create<Views::Matchmaking::MatchmakingViewController>(
        ViewNamed("MatchmakingView"), *_wireframe, *this, *_cacheCollection, *_requestorCollection, *_assets.matchData);
}

Screen& ViewControllerFactory::CreateGameplayViewController() {
    // Of the three screens that share the match data, this is the one that also takes the aircraft
    // prefabs.
    return Create<Views::Gameplay::GameplayViewController>(ViewNamed("GameplayView"), *_wireframe, *this,
                                                           *_cacheCollection, *_requestorCollection, *_configCollection,
                                                           *_assets.aircraftPrefabsCollection, *_assets.matchData);
}

Screen& ViewControllerFactory::CreateStoreViewController() {
    // The only screen that is given the purchase manager.
    return Create<Views::StoreViewController>(ViewNamed("StoreView"), *_wireframe, *this, *_cacheCollection,
                                              *_configCollection, *_assets.flagCollection, *_iapManager);
}

Screen& ViewControllerFactory::CreateAircraftStoreViewController() {
    // The order of arguments is that of the constructor and differs between screens: here the
    // configs come before the caches, in the hangar screen after them.
    return Create<Views::AircraftStoreViewController>(
        ViewNamed("AircraftStoreView"), *_wireframe, *this, *_configCollection, *_cacheCollection,
        *_assets.flagCollection, *_assets.aircraftPrefabsCollection, *_requestorCollection, _hangarController);
}

Screen& ViewControllerFactory::CreateUpgradeStoreViewController() {
    // Here the wireframe comes last and the hangar controller before the requestors, unlike in the
    // aircraft store above.
    return Create<Views::UpgradeStoreViewController>(ViewNamed("UpgradeStoreView"), *this, *_configCollection,
                                                     *_cacheCollection, *_assets.flagCollection, _hangarController,
                                                     *_requestorCollection, *_wireframe);
}

Screen& ViewControllerFactory::CreateSettingsViewController() {
    return Create<Views::SettingsViewController>(ViewNamed("SettingsView"));
}

Screen& ViewControllerFactory::CreateChangeNameViewController() {
    // The app delegate comes from the factory's own constructor and not from `Inject`, so it stays
    // the same across logins.
    return Create<Views::ChangeNameViewController>(ViewNamed("ChangeNameView"), *_cacheCollection,
                                                   *_requestorCollection, *_configCollection, _appDelegate, *this);
}

Screen& ViewControllerFactory::CreateChangeFlagViewController() {
    // Gets no factory and no wireframe, so it has no means here of opening another screen.
    return Create<Views::ChangeFlagViewController>(ViewNamed("ChangeFlagView"), *_cacheCollection,
                                                   *_requestorCollection, *_assets.flagCollection);
}

Screen& ViewControllerFactory::CreateRankingViewController() {
    return Create<Views::RankingViewController>(ViewNamed("RankingView"));
}

Screen& ViewControllerFactory::CreateFuelDetailsViewController() {
    return Create<Views::FuelDetailsViewController>(ViewNamed("FuelDetailsView"), *this, *_cacheCollection,
                                                    *_requestorCollection, *_configCollection);
}

Screen& ViewControllerFactory::CreateRanksViewController() {
    return Create<Views::RanksViewController>(ViewNamed("RanksView"), *_wireframe, *this, *_cacheCollection,
                                              *_configCollection, *_assets.flagCollection);
}

Screen& ViewControllerFactory::CreateOnboardingInfoViewController(const std::string& title,
                                                                  const std::vector<std::string>& messages,
                                                                  float delay) {
    // The texts and the delay go to the controller unchanged, and no session service is involved.
    return Create<Views::Onboarding::OnboardingInfoViewController>(ViewNamed("OnboardingInfoView"), title, messages,
                                                                   delay);
}

// The result refers to a template owned by the bundle, so it is valid only as long as the bundle
// keeps it.
const Template& ViewControllerFactory::ViewNamed(std::string_view name) const {
    const Template* const view = _assets.viewBundle.GetByName(name);
    // Stops at the lookup with the name in the message, such as `The view bundle has no
    // "RanksView"`, where a null template would otherwise be dereferenced below. The names are
    // plain strings, so a misspelt one shows up only when its screen is created.
    if (!view) throw std::logic_error(fmt::format("The view bundle has no \"{}\"", name));
    return *view;
}

}  // namespace Aerovant::Core

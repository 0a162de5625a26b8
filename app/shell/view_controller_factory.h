/*
 * Declares the assets that screens are made from and the factory that combines them with the
 * services of a session. The assets and the app delegate are fixed at construction, the session
 * services arrive through `Inject`, and the hangar controller through `Refresh3DControllers`.
 * Callers work with the returned interfaces and need not know the concrete controllers.
 */
#pragma once

#include "app/data/catalogues/aircraft_prefabs_collection.h"
#include "app/data/catalogues/flag_collection.h"
#include "app/data/catalogues/view_bundle.h"
#include "app/framework/scene_wireframe.h"
#include "app/widgets/view_controller_factory.h"
#include "menus/hangar/hangar_controller.h"
#include "metagame/match/match_data.h"
#include "metagame/requestors/metagame_requestor_collection.h"
#include "metagame/session/metagame_client.h"
#include "metagame/store/iap_manager.h"

namespace Aerovant::Core {

/// What the screens are built from. It lives as long as the world.
struct ScreenAssets {
    // These three templates are held directly and not looked up by name, so showing them does not
    // depend on the bundle's contents.
    Template genericPopupTemplate;
    Template loadingTemplate;
    Template quickMessageTemplate;
    ViewBundle viewBundle;
    // This pointer and the two below start as null and are not owned through this struct. The
    // factory dereferences them unchecked, so they must be set before a screen that uses them is
    // created.
    FlagCollection* flagCollection = nullptr;
    Aircrafts::AircraftPrefabsCollection* aircraftPrefabsCollection = nullptr;
    Metagame::MatchData* matchData = nullptr;
};

/// Gives each screen exactly the services it needs, so that no screen looks anything up for itself.
class ViewControllerFactory final : public IViewControllerFactory {
public:
    // Keeps references to both arguments, so they must outlive the factory. Assets filled in after
    // construction are still seen, since nothing is copied.
    ViewControllerFactory(const ScreenAssets& assets, IAppDelegate& appDelegate)
        : _assets(assets), _appDelegate(appDelegate) {}

    /// After every login.
    void Inject(Metagame::IMetagameClient& metagameClient, Framework::ISceneWireframe& sceneWireframe,
                Metagame::MetagameCacheCollection& caches, Metagame::MetagameRequestorCollection& requestors,
                RemoteConfigCollection& configs, Metagame::IapManager& iap);
    // Must be called again when the hangar's scene has been replaced, since the reference found
    // earlier belongs to the old one.
    void Refresh3DControllers() override;

    Framework::ILoadingViewController& CreateLoadingViewController() override;
    Popup& CreateGenericPopupViewController() override;
    Framework::IQuickMessageViewController& CreateQuickMessage() override;

    Screen& CreateHangarViewController() override;
    Screen& CreateSettingsViewController() override;
    Screen& CreateChangeNameViewController() override;
    Screen& CreateChangeFlagViewController() override;
    Screen& CreateRankingViewController() override;
    Screen& CreateBattleViewController() override;
    Screen& CreateMatchmakingViewController() override;
    Screen& CreateGameplayViewController() override;
    Screen& CreateStoreViewController() override;
    Screen& CreateAircraftStoreViewController() override;
    Screen& CreateRatingViewController() override;
    Screen& CreateFuelDetailsViewController() override;
    Screen& CreateRanksViewController() override;
    Screen& CreateOnboardingInfoViewController(const std::string& title, const std::vector<std::string>& messages,
                                               float delay) override;
    Screen& CreateUpgradeStoreViewController() override;

    Popup& CreateDisconnectedPopup(Action onReconnect) override;
    Popup& CreateNetworkFailPopup(Action onRetry) override;
    Popup& CreateMaintenancePopup(Action onRetry) override;
    Popup& CreateForceUpdatePopup(Action onUpdate) override;
    Popup& CreateServerErrorPopup(Action onRetry) override;
    Popup& CreateUnreadableAccountPopup(const std::string& file, Action onRetry, Action onNewAccount) override;
    Popup& CreateAccountOutOfReachPopup(const std::string& reason, Action onRetry) override;
    Popup& CreateAccountSetAsidePopup(const std::string& aside, Action onContinue) override;
    Popup& CreateAccountNotSetAsidePopup(const std::string& reason, Action onRetry) override;
    Popup& CreatePurchaseResultPopup(bool success) override;
    // `amount` is the full price here. The top bar passes an empty action for `onDecline`, as
    // declining needs no further work there.
    Popup& CreateConfirmPurchasePopup(const std::string& itemName, const std::string& currencyType, int64_t amount,
                                      Action onConfirm, Action onDecline) override;
    // `amount` is what the player lacks and not the price: the top bar passes the cost less the
    // balance.
    Popup& CreateNotEnoughCurrencyPopup(const std::string& currencyType, int64_t amount, Action onConfirm,
                                        Action onDecline) override;

private:
    /// Throws when the bundle has no such view.
    const Template& ViewNamed(std::string_view name) const;
    /// One yellow button, whose action is also that of closing the popup.
    Popup& CreateNotice(const Framework::GenericPopupStyle& style, const std::string& buttonText, const Action& action);
    Popup& CreateQuestion(const Framework::GenericPopupStyle& style, const Framework::GenericPopupButtonData& accept,
                          const Action& onDecline);

    const ScreenAssets& _assets;
    IAppDelegate& _appDelegate;

    // The session's services are empty until the first `Inject`, and each later call points them
    // at the new session.
    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    Ref<Metagame::IapManager> _iapManager;
    // A plain pointer, unlike its neighbours. It is null until `Inject`, and the screens that take
    // configs receive it dereferenced.
    RemoteConfigCollection* _configCollection = nullptr;
    Ref<Metagame::IMetagameClient> _client;
    Ref<Framework::ISceneWireframe> _wireframe;
    // Set by `Refresh3DControllers` alone, so it can be empty even after `Inject`.
    Ref<Menus::HangarController> _hangarController;
};

}  // namespace Aerovant::Core

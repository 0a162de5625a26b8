#pragma once

#include "app/framework/basic_view_controllers.h"

namespace Aerovant::Core {

/// Makes every screen and canned popup, not yet presented. The shell implements it, so that screens can open one
/// another without knowing each other.
class IViewControllerFactory : public Framework::IBasicViewControllerFactory {
public:
    using Screen = Framework::IViewController;
    using Popup = Framework::IGenericPopupViewController;

    /// Looks for the hangar scene's controller again, after that scene was loaded.
    virtual void Refresh3DControllers() = 0;

    virtual Screen& CreateHangarViewController() = 0;
    virtual Screen& CreateSettingsViewController() = 0;
    virtual Screen& CreateChangeNameViewController() = 0;
    virtual Screen& CreateChangeFlagViewController() = 0;
    virtual Screen& CreateRankingViewController() = 0;
    virtual Screen& CreateBattleViewController() = 0;
    virtual Screen& CreateMatchmakingViewController() = 0;
    virtual Screen& CreateGameplayViewController() = 0;
    virtual Screen& CreateStoreViewController() = 0;
    virtual Screen& CreateAircraftStoreViewController() = 0;
    virtual Screen& CreateRatingViewController() = 0;
    virtual Screen& CreateFuelDetailsViewController() = 0;
    virtual Screen& CreateRanksViewController() = 0;
    virtual Screen& CreateOnboardingInfoViewController(const std::string& title,
                                                       const std::vector<std::string>& messages, float delay) = 0;
    virtual Screen& CreateUpgradeStoreViewController() = 0;

    virtual Popup& CreateDisconnectedPopup(Action onReconnect) = 0;
    virtual Popup& CreateNetworkFailPopup(Action onRetry) = 0;
    virtual Popup& CreateMaintenancePopup(Action onRetry) = 0;
    /// It cannot be closed.
    virtual Popup& CreateForceUpdatePopup(Action onUpdate) = 0;
    virtual Popup& CreateServerErrorPopup(Action onRetry) = 0;
    /// The stored account is damaged: try again once the file is mended, or give it up for a new account.
    virtual Popup& CreateUnreadableAccountPopup(const std::string& file, Action onRetry, Action onNewAccount) = 0;
    /// The stored account cannot be read just now, for the reason given, and is left as it is: try again.
    virtual Popup& CreateAccountOutOfReachPopup(const std::string& reason, Action onRetry) = 0;
    virtual Popup& CreateAccountSetAsidePopup(const std::string& aside, Action onContinue) = 0;
    virtual Popup& CreateAccountNotSetAsidePopup(const std::string& reason, Action onRetry) = 0;
    virtual Popup& CreatePurchaseResultPopup(bool success) = 0;
    virtual Popup& CreateConfirmPurchasePopup(const std::string& itemName, const std::string& currencyType,
                                              int64_t amount, Action onConfirm, Action onDecline) = 0;
    virtual Popup& CreateNotEnoughCurrencyPopup(const std::string& currencyType, int64_t amount, Action onConfirm,
                                                Action onDecline) = 0;

protected:
    ~IViewControllerFactory() = default;
};

/// What screens may ask of the application.
class IAppDelegate {
public:
    /// Replaces the session, and with it every screen. Objects of the old one stay valid until the frame ends.
    virtual void RestartGame() = 0;
    virtual IViewControllerFactory* GetViewControllerFactory() = 0;

protected:
    ~IAppDelegate() = default;
};

class NullAppDelegate final : public IAppDelegate {
public:
    void RestartGame() override {}
    IViewControllerFactory* GetViewControllerFactory() override { return nullptr; }
};

}  // namespace Aerovant::Core

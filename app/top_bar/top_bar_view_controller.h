#pragma once

#include "app/data/catalogues/flag_collection.h"
#include "app/data/definitions/purchase_info.h"
#include "app/top_bar/top_bar.h"
#include "app/widgets/view_controller_factory.h"
#include "metagame/caches/metagame_cache_collection.h"

namespace Aerovant::Views::inline Base {

/// Keeps the top bar current, opens what its buttons lead to, and decides how a purchase is confirmed.
class TopBarViewControllerImplementationBase : public Framework::ViewControllerImplementationBase {
public:
    void Present() override;
    void Dismiss() override;

protected:
    TopBarViewControllerImplementationBase(const Template& viewTemplate, std::string title,
                                           Core::IViewControllerFactory& factory,
                                           Metagame::MetagameCacheCollection& caches,
                                           const RemoteConfigCollection& configs, const Core::FlagCollection& flags);

    // An override of these three calls the base first.
    virtual void SetupView();
    virtual void SubscribeCallbacks();
    /// Empty here: what `SubscribeCallbacks` adds ends with the presentation.
    virtual void UnsubscribeCallbacks() {}

    virtual void HandleBackClick() = 0;
    virtual void HandleSettingsClick() { PresentViewController(vcFactory.CreateSettingsViewController()); }
    virtual void HandleNameClick() { PresentViewController(vcFactory.CreateChangeNameViewController()); }
    virtual void HandleFlagClick() { PresentViewController(vcFactory.CreateChangeFlagViewController()); }
    virtual void HandleRankingClick() { PresentViewController(vcFactory.CreateRankingViewController()); }
    /// Opens the currency store once the popup that is up has gone.
    virtual Routine AsyncCurrencyClick();
    /// The currency store itself overrides this to do nothing.
    virtual void HandleCurrencyClick() { PresentViewController(vcFactory.CreateStoreViewController()); }
    virtual void HandleFuelClick() { PresentViewController(vcFactory.CreateFuelDetailsViewController()); }
    /// The rank ladder itself overrides this to do nothing.
    virtual void HandleRanksClick() { PresentViewController(vcFactory.CreateRanksViewController()); }

    /// Shows how much is missing, and offers the store.
    void HandleNotEnoughCurrency(const Metagame::PurchaseInfo& purchaseInfo);
    /// Runs `onConfirm` at once, or for a high price after the player has agreed. The caller has checked the balance.
    void HandleConfirmPurchase(const std::string& itemName, const Metagame::PurchaseInfo& purchaseInfo,
                               Action onConfirm);
    bool ShouldConfirmPurchase(const Metagame::PurchaseInfo& purchaseInfo) const;

    Core::IViewControllerFactory& vcFactory;
    const Ref<Metagame::MetagameCacheCollection> cacheCollection;  // ends with its session
    const RemoteConfigCollection& configCollection;
    const Core::FlagCollection& flags;

private:
    TopBar& Bar() const { return View()->Owner().Require<TopBarView>().TopBar(); }
    void OnPlayerCacheUpdated(Metagame::MetagamePlayerCache&);
    void OnEnergyCacheUpdated(Metagame::MetagameEnergyCache& energy);

    std::string _viewTitle;
};

/// Base of the controllers whose view shows the top bar.
template <std::derived_from<TopBarView> TView>
class TopBarViewControllerImplementation : public TopBarViewControllerImplementationBase {
public:
    const Ref<TView> view{View()->Owner().template Require<TView>()};

protected:
    using TopBarViewControllerImplementationBase::TopBarViewControllerImplementationBase;
};

}  // namespace Aerovant::Views::inline Base

/*
 * Connects the top bar to the player's caches and to the screens its buttons open. `Present`
 * subscribes and then draws everything, after which cache updates redraw the bar and clicks
 * present further controllers. Purchases pass through here too: one that costs too much leads to
 * the store, and a high price is confirmed first.
 */
#include "app/top_bar/top_bar_view_controller.h"

#include "app/data/definitions/constants_data.h"

namespace Aerovant::Views::inline Base {

using Metagame::PurchaseInfo;
using TopBarController = TopBarViewControllerImplementationBase;

TopBarController::TopBarViewControllerImplementationBase(const Template& viewTemplate, std::string title,
                                                         Core::IViewControllerFactory& factory,
                                                         Metagame::MetagameCacheCollection& caches,
                                                         const RemoteConfigCollection& configs,
                                                         const Core::FlagCollection& flags)
    : ViewControllerImplementationBase(viewTemplate),
      vcFactory(factory),
      cacheCollection(caches),
      configCollection(configs),
      flags(flags),
      _viewTitle(std::move(title)) {}

void TopBarController::Present() {
    // Both calls are virtual, so a derived screen's own subscriptions and setup run here as well.
    SubscribeCallbacks();
    SetupView();
}

void TopBarController::Dismiss() {
    // Stops routines such as the wait in `AsyncCurrencyClick`, which could otherwise open the
    // store after this screen has gone. The view may already be destroyed, hence the check.
    if (View()) View()->StopAllRoutines();
    UnsubscribeCallbacks();
}

// Reads everything afresh from the caches, so it can be called repeatedly. Each call also restarts
// the fade of the player's name.
void TopBarController::SetupView() {
    const Metagame::MetagamePlayerCache& player = cacheCollection->Player();
    const TopBar& bar = Bar();
    bar.SetPlayerName(player.Name(), flags.GetByCountryCode(player.CountryCode()).sprite);
    bar.SetEnergy(cacheCollection->Energy());
    bar.SetViewTitle(_viewTitle, true);
    bar.SetPlayerCurrencies(player.HardCurrency(), player.SoftCurrency());

    // A player may have no rank, and the rank view is then left as it is.
    if (const Metagame::Rank* rank = player.Rank()) {
        const Metagame::Rank* const next = configCollection.Ranks().GetNext(rank);
        const auto above = [rank](int64_t xp) { return static_cast<float>(xp - rank->XpNeeded); };
        // The fill is the share of the way from this rank to the next: with ranks at 1000 and 1500
        // XP, 1200 XP gives 200 / 500 = 0.4. The top rank has no next one and shows a full bar.
        // The cast to float keeps the division from dropping the fraction.
        bar.SetPlayerRank(*rank, next ? above(player.XP()) / above(next->XpNeeded) : 1);
    }
}

void TopBarController::SubscribeCallbacks() {
    // The callbacks hold a bare `this`, so they are tied to the presentation and end with it.
    cacheCollection->Player().AddCacheObserverCallback(WhilePresented(),
                                                       std::bind_front(&TopBarController::OnPlayerCacheUpdated, this));
    cacheCollection->Energy().AddCacheObserverCallback(WhilePresented(),
                                                       std::bind_front(&TopBarController::OnEnergyCacheUpdated, this));

    TopBar& bar = Bar();
    Listen(bar.OnBackButtonClicked, &TopBarController::HandleBackClick);
    Listen(bar.OnSettingsButtonClicked, &TopBarController::HandleSettingsClick);
    Listen(bar.OnChangeNameButtonClicked, &TopBarController::HandleNameClick);
    Listen(bar.OnChangeFlagButtonClicked, &TopBarController::HandleFlagClick);
    Listen(bar.OnRankingButtonClicked, &TopBarController::HandleRankingClick);
    // Both currency buttons lead to the same store.
    Listen(bar.OnSoftCurrencyButtonClicked, &TopBarController::HandleCurrencyClick);
    Listen(bar.OnHardCurrencyButtonClicked, &TopBarController::HandleCurrencyClick);
    Listen(bar.OnFuelButtonClicked, &TopBarController::HandleFuelClick);
    Listen(bar.OnRanksButtonClicked, &TopBarController::HandleRanksClick);
}

// Looks once a frame whether something is still presented, so that the store does not open on top
// of the popup.
Routine TopBarController::AsyncCurrencyClick() {
    while (Presenting()) co_await NextFrame();
    HandleCurrencyClick();
}

void TopBarController::HandleNotEnoughCurrency(const PurchaseInfo& purchaseInfo) {
    const Metagame::MetagamePlayerCache& player = cacheCollection->Player();
    const int64_t balance =
        purchaseInfo.Type() == Metagame::CurrencyType::Hard ? player.HardCurrency() : player.SoftCurrency();
    // Tied to the presentation, so a press that comes later does nothing. The routine runs on the
    // view, which lets `Dismiss` stop it.
    const Action openStore = Bind(WhilePresented(), [this] { View()->StartRoutine(AsyncCurrencyClick()); });
    // The popup gets the shortfall: a cost of 500 with a balance of 320 gives 180.
    PresentViewController(
        vcFactory.CreateNotEnoughCurrencyPopup(purchaseInfo.Type(), purchaseInfo.Cost() - balance, openStore, [] {}));
}

// Without a popup `onConfirm` has run by the time this returns; with one it is still pending, so a
// caller must not take the purchase as done.
void TopBarController::HandleConfirmPurchase(const std::string& itemName, const PurchaseInfo& purchaseInfo,
                                             Action onConfirm) {
    if (ShouldConfirmPurchase(purchaseInfo)) {
        PresentViewController(vcFactory.CreateConfirmPurchasePopup(itemName, purchaseInfo.Type(), purchaseInfo.Cost(),
                                                                   std::move(onConfirm), [] {}));
    } else if (onConfirm) {
        onConfirm();
    }
}

// The limit itself needs no confirmation: with a limit of 100, a price of 100 goes straight
// through and 101 asks. Each currency has its own limit.
bool TopBarController::ShouldConfirmPurchase(const PurchaseInfo& purchaseInfo) const {
    const auto& constants = configCollection.Constants();
    return purchaseInfo.Type() == Metagame::CurrencyType::Hard
               ? purchaseInfo.Hard > constants.MinHardValueToConfirmPurchase()
               : purchaseInfo.Soft > constants.MinSoftValueToConfirmPurchase();
}

void TopBarController::OnPlayerCacheUpdated(Metagame::MetagamePlayerCache&) {
    // An update may arrive when the view is already gone.
    if (View()) SetupView();
}

void TopBarController::OnEnergyCacheUpdated(Metagame::MetagameEnergyCache& energy) {
    // Redraws the fuel alone, which leaves the name's fade undisturbed.
    if (View()) Bar().SetEnergy(energy);
}

}  // namespace Aerovant::Views::inline Base

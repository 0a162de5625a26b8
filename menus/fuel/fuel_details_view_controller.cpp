/*
 * Keeps the fuel popup in step with the energy cache and handles the purchase of a refill. The
 * view is filled once in the constructor, and Present() then connects the cache observer and the
 * view's events before showing it. Cache updates go through the main thread's queue and repeat the
 * whole setup, while the frame event rewrites only the countdown. A successful purchase closes the
 * popup, and a failed one puts an error popup over it.
 */
#include "menus/fuel/fuel_details_view_controller.h"

#include "metagame/session/metagame_error.h"
#include "services/clock/app_date_time.h"

namespace Aerovant::Views::inline Fuel {

using Orlo::AppDateTime;

FuelDetailsViewController::FuelDetailsViewController(const Template& viewTemplate,
                                                     Core::IViewControllerFactory& viewControllerFactory,
                                                     Metagame::MetagameCacheCollection& cacheCollection,
                                                     Metagame::MetagameRequestorCollection& requestorCollection,
                                                     const RemoteConfigCollection& configCollection)
    : ViewControllerImplementation(viewTemplate),
      _viewControllerFactory(viewControllerFactory),
      _cacheCollection(cacheCollection),
      _requestorCollection(requestorCollection),
      _configCollection(configCollection) {
    SetupView();
}

void FuelDetailsViewController::Present() {
    // Both members must be set before the observer is added, because OnCacheUpdated() uses them
    // and may run on another thread.
    _whilePresented = WhilePresented();
    _mainThread = Orlo::Modules::MainThreadDispatcher::SharedQueue();
    _cacheCollection->Energy().AddCacheObserverCallback(
        _whilePresented, std::bind_front(&FuelDetailsViewController::OnCacheUpdated, this), true);
    Listen(view->OnClose, &FuelDetailsViewController::HandleCloseView);
    Listen(view->OnTimePassed, &FuelDetailsViewController::HandleTimePassed);
    Listen(view->OnBuyRefill, &FuelDetailsViewController::HandleBuyRefill);
    view->Show();
}

void FuelDetailsViewController::SetupView() {
    const Metagame::MetagameEnergyCache& energy = _cacheCollection->Energy();
    // Charges above the maximum count as full too. This also keeps the blinking ratio within 1: at
    // 9 of 10 charges it is (9 + 1) / 10.
    if (energy.Charges() >= energy.MaxCharges()) return view->SetupFullTank();
    view->SetupNonFullTank(energy.Charges(), energy.MaxCharges(),
                           energy.FreeRechargeTimeRemaining(AppDateTime::UtcNow()),
                           _configCollection.Energy().RefillPurchaseInfo());
}

void FuelDetailsViewController::HandleCloseView() {
    view->Hide(Bind(this, &FuelDetailsViewController::SelfDismiss));
}

void FuelDetailsViewController::OnCacheUpdated(Metagame::MetagameEnergyCache&) {
    // SetupView() reads the cache when the queued call runs, not when it is queued, so the popup
    // shows the values of that moment and can switch between full and not full.
    _mainThread->Dispatch(Bind(_whilePresented, [this] {
        if (view) SetupView();  // it may have gone with its scene
    }));
}

void FuelDetailsViewController::HandleTimePassed() {
    view->UpdateFreeFuelTimeRemaining(_cacheCollection->Energy().FreeRechargeTimeRemaining(AppDateTime::UtcNow()));
}

void FuelDetailsViewController::HandleBuyRefill() {
    const auto failure = [this](const std::string& code, const Metagame::ErrorMetadata&) {
        ShowMetagamePurchaseErrorPopup(code == Metagame::MetagameClientErrors::NotEnoughCurrency
                                           ? "You don't have enough diamonds!"
                                           : "Unexpected server error. Please try again later.");
    };
    // Success takes the same path as the close button. Both replies are bound to the presentation,
    // as they use this controller.
    _requestorCollection->Energy().BuyRefill(Bind(WhilePresented(), [this] { HandleCloseView(); }),
                                             Bind(WhilePresented(), failure));
}

void FuelDetailsViewController::ShowMetagamePurchaseErrorPopup(const std::string& text) {
    Framework::IGenericPopupViewController& popup = _viewControllerFactory.CreateGenericPopupViewController();
    popup.SetupSingleButton({"Purchase failed", text},
                            {Framework::GenericPopupButtonColor::Yellow, "Ok", Bind(popup, [&popup] { popup.Back(); })},
                            [] {});
    PresentViewController(popup);
}

}  // namespace Aerovant::Views::inline Fuel

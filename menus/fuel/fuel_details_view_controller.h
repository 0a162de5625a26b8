#pragma once

#include "app/widgets/view_controller_factory.h"
#include "menus/fuel/fuel_details_view.h"
#include "metagame/caches/metagame_cache_collection.h"
#include "metagame/requestors/metagame_requestor_collection.h"
#include "services/core/main_thread_dispatcher.h"

namespace Aerovant::Views::inline Fuel {

/// Shows the fuel tank as the energy cache has it, and sells a refill.
class FuelDetailsViewController final : public Framework::ViewControllerImplementation<FuelDetailsView> {
public:
    FuelDetailsViewController(const Template& viewTemplate, Core::IViewControllerFactory& viewControllerFactory,
                              Metagame::MetagameCacheCollection& cacheCollection,
                              Metagame::MetagameRequestorCollection& requestorCollection,
                              const RemoteConfigCollection& configCollection);

    /// What it binds ends with the presentation.
    void Present() override;
    void Back() override { HandleCloseView(); }

private:
    void SetupView();
    void HandleCloseView();
    /// May be called on another thread while the caches are filled at login.
    void OnCacheUpdated(Metagame::MetagameEnergyCache&);
    void HandleTimePassed();
    void HandleBuyRefill();
    void ShowMetagamePurchaseErrorPopup(const std::string& text);

    Core::IViewControllerFactory& _viewControllerFactory;
    const Ref<Metagame::MetagameCacheCollection> _cacheCollection;  // they end with their session
    const Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    const RemoteConfigCollection& _configCollection;
    // Taken on the main thread, for the observer to carry.
    Lifetime _whilePresented;
    std::shared_ptr<Orlo::Modules::MainThreadDispatcher::Queue> _mainThread;
};

}  // namespace Aerovant::Views::inline Fuel

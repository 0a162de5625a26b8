#pragma once

#include "menus/currency_store/store_view.h"
#include "menus/hangar/sub_screen_controller.h"
#include "metagame/store/iap_manager.h"

namespace Aerovant::Views::inline Store {

/// Sells packs of currency through the device's store. The purchase manager credits them.
class StoreViewController final : public SubScreenController<StoreView> {
public:
    StoreViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                        Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                        const RemoteConfigCollection& configs, const Core::FlagCollection& flags,
                        Metagame::IapManager& iapManager)
        : SubScreenController(viewTemplate, "STORE", wireframe, factory, caches, configs, flags),
          _iapManager(iapManager) {}

    void Present() override;

private:
    using Iap = Metagame::IapManager::Iap;

    void HandleCurrencyClick() override {}

    void ShowPacks() const;
    void HandleProductsLoaded(const Iap::IapEvent&) const { ShowPacks(); }
    void HandlePurchase(const std::string& productId) const;
    void HandlePurchaseCompleted(const Iap::Transaction& transaction) const;
    void HandlePurchaseError(const std::string& productId);

    Ref<Metagame::IapManager> _iapManager;
};

}  // namespace Aerovant::Views::inline Store

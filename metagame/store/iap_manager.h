#pragma once

#include "metagame/caches/metagame_player_cache.h"
#include "services/iap/iap.h"

namespace Aerovant::Metagame {

/// Sells the store's currency packs through the purchase module, and credits them to the player cache. The store
/// itself delivers each receipt to the account.
class IapManager : public Tracked {
public:
    using Iap = Orlo::Modules::Iap;

    /// Both must outlive the manager.
    IapManager(MetagamePlayerCache& playerCache, const RemoteConfigCollection& remoteConfigCollection);
    IapManager(const IapManager&) = delete;

    /// Stops listening to the module.
    void Dispose() { _listening.End(); }

    /// After every login.
    void Initialize();
    /// Asks again for whatever has not been loaded.
    void UpdateProducts() const;
    void Purchase(const std::string& productId, const std::string& placement) const { Iap::Buy(productId, placement); }

    bool ProductsLoaded() const { return _productsLoaded; }
    bool ItemsLoaded() const { return _itemsLoaded; }
    static std::string GetStackName() { return "Prod"; }
    static std::string GetPlatform() { return "android"; }

    /// Raised once the currency is in the cache.
    Event<const Iap::Transaction&> PurchaseEvent;
    /// With the product's id; also for a cancelled purchase.
    Event<const std::string&> PurchaseFailedEvent;
    Event<const Iap::IapEvent&> ProductsLoadedEvent;
    Event<const Iap::IapEvent&> ProductsNotLoadedEvent;
    Event<const Iap::IapEvent&> ItemUpdatedEvent;
    Event<const Iap::IapEvent&> ConsumeEvent;
    Event<const Iap::SubscriptionEvent&> SubscriptionUpdatedEvent;

private:
    Orlo::TextMap BuildPayload() const;
    void OnInitializeEvent(const Iap::IapEvent& event);
    void OnProductsUpdateEvent(const Iap::IapEvent& event);
    void OnItemUpdateEvent(const Iap::IapEvent& event);
    void OnPurchaseEvent(const Iap::Transaction& transaction);
    void OnFinishConsumeEvent(const Iap::IapEvent& event) { ConsumeEvent(event); }
    void OnSubscriptionUpdateEvent(const Iap::SubscriptionEvent& event) { SubscriptionUpdatedEvent(event); }

    MetagamePlayerCache& _playerCache;
    const RemoteConfigCollection& _remoteConfigCollection;
    bool _productsLoaded = false;
    bool _itemsLoaded = false;
    Scope _listening;
};

}  // namespace Aerovant::Metagame

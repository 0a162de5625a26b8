/*
 * Turns the purchase module's events into credited currency and events of its own. The constructor
 * subscribes, `Initialize` starts the module or refreshes it for the current player, and the
 * module's answers come back through the handlers. One flag for products and one for items keep
 * each loaded notice to a single raise and steer what `UpdateProducts` asks for.
 */
#include "metagame/store/iap_manager.h"

#include "app/data/utils/async_utils.h"
#include "app/data/utils/game_utils.h"
#include "services/attribution/attribution.h"
#include "services/core/build_info.h"
#include "services/core/player_profile.h"

namespace Aerovant::Metagame {
namespace {

constexpr float ItemRetrySeconds = 1;

constexpr const char* AnyPurchaseToken = "kd4wpe";
constexpr const char* SmallPurchaseToken = "hs9cuj";
constexpr const char* MediumPurchaseToken = "b2xnfh";
constexpr const char* LargePurchaseToken = "m7tzra";

// Logs the general token and one for the dearest item, not for the sum: items at 3 and 10 give 10,
// which is medium. Small ends at 5 and medium at 25. An empty list counts as 0, thus small.
void LogAttribution(std::span<const Item> items) {
    int64_t dollars = 0;
    for (const Item& item : items) dollars = std::max(dollars, item.UsdPrice);

    using Orlo::Modules::Attribution;
    Attribution::LogEvent(AnyPurchaseToken);
    Attribution::LogEvent(dollars >= 26 ? LargePurchaseToken : dollars >= 6 ? MediumPurchaseToken : SmallPurchaseToken);
}

}  // namespace

IapManager::IapManager(MetagamePlayerCache& playerCache, const RemoteConfigCollection& remoteConfigCollection)
    : _playerCache(playerCache), _remoteConfigCollection(remoteConfigCollection) {
    // The handlers are bound to a bare `this`. One scope holds all the subscriptions, so ending it
    // stops them together.
    const auto listen = [this](auto& event, auto handler) { event.Add(_listening, std::bind_front(handler, this)); };
    listen(Iap::PurchaseEvent(), &IapManager::OnPurchaseEvent);
    listen(Iap::InitializedEvent(), &IapManager::OnInitializeEvent);
    listen(Iap::ItemUpdateEvent(), &IapManager::OnItemUpdateEvent);
    listen(Iap::ProductsUpdateEvent(), &IapManager::OnProductsUpdateEvent);
    listen(Iap::SubscriptionUpdateEvent(), &IapManager::OnSubscriptionUpdateEvent);
    listen(Iap::ConsumeEvent(), &IapManager::OnFinishConsumeEvent);
}

void IapManager::Initialize() {
    const auto iapIds = Utils::CollectionUtils::GetKeysListFormDict(_remoteConfigCollection.Purchasables().GetIaps());
    if (iapIds.empty()) return;

    // A module that already runs, as after a second login, needs just the new payload and a
    // product refresh. After a first start, `OnInitializeEvent` does the follow-up.
    if (Iap::Initialized()) {
        Iap::SetPayload(BuildPayload());
        Iap::UpdateProducts();
    } else {
        Iap::Initialize(iapIds, BuildPayload());
    }
}

void IapManager::UpdateProducts() const {
    if (!_productsLoaded) Iap::UpdateProducts();
    if (!_itemsLoaded) Iap::UpdateItems();
}

// This also sets the profile's player id, so the cache must already hold the right player.
Orlo::TextMap IapManager::BuildPayload() const {
    Orlo::PlayerProfile::SetPlayerId(_playerCache.PlayerId());
    return {{"playerId", _playerCache.PlayerId()},
            {"clientVersion", Orlo::BuildInfo::AppVersion()},
            {"stack", GetStackName()},
            {"platform", GetPlatform()}};
}

void IapManager::OnInitializeEvent(const Iap::IapEvent& event) {
    if (!event.Success) return;
    Iap::SetPayload(BuildPayload());
    Iap::UpdateProducts();
    Iap::UpdateItems();
}

void IapManager::OnProductsUpdateEvent(const Iap::IapEvent& event) {
    // Each failure is announced, but only the first success: `std::exchange` returns the old flag,
    // so a second success finds true and raises nothing.
    if (!event.Success) {
        ProductsNotLoadedEvent(event);
    } else if (!std::exchange(_productsLoaded, true)) {
        ProductsLoadedEvent(event);
    }
}

void IapManager::OnItemUpdateEvent(const Iap::IapEvent& event) {
    if (!event.Success) Utils::AsyncUtils::DelayAction(Iap::UpdateItems, ItemRetrySeconds);
    if (!std::exchange(_itemsLoaded, true)) ItemUpdatedEvent(event);
}

void IapManager::OnPurchaseEvent(const Iap::Transaction& transaction) {
    if (!transaction.Success) return PurchaseFailedEvent(transaction.ProductSku);

    Iap::ConsumeItem(transaction.ProductSku);
    if (const std::vector<Item>* items = _remoteConfigCollection.Purchasables().GetIapById(transaction.ProductSku)) {
        _playerCache.AddCurrencyItems(*items);
        LogAttribution(*items);
    }
    // Raised last, so that subscribers find the currency already credited.
    PurchaseEvent(transaction);
}

}  // namespace Aerovant::Metagame

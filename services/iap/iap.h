#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "services/core/parameters.h"

namespace Orlo::Modules {

/// Sells the store's products. Answers arrive as events in later frames. Before `Initialize` most operations log an
/// error and do nothing.
class Iap {
public:
    enum class TransactionError { None, Cancel, Fail };

    struct IapEvent {
        bool Success = false;
        std::string ErrorMessage;
    };

    struct ProductEvent : IapEvent {
        std::string ProductSku;
        std::string TransactionId;
    };

    struct Transaction : ProductEvent {
        std::string Id;  ///< the store's order id
        int Quantity = 0;
        TransactionError Error = TransactionError::None;
        bool IsSubscription = false;
        Engine::DateTime SubscriptionExpiration = Engine::DateTime::min();
    };

    struct SubscriptionEvent {
        std::string Sku;
        Engine::DateTime Expiration;

        bool IsActive() const;
    };

    struct ProductInfo {
        std::string Name;
        std::string Price;  ///< as the store shows it, currency included
        std::string Sku;
    };

    static Engine::Event<const IapEvent&>& InitializedEvent();
    static Engine::Event<const IapEvent&>& ItemUpdateEvent();
    static Engine::Event<const IapEvent&>& ProductsUpdateEvent();
    static Engine::Event<const Transaction&>& PurchaseEvent();
    static Engine::Event<const SubscriptionEvent&>& SubscriptionUpdateEvent();
    static Engine::Event<const ProductEvent&>& ConsumeEvent();

    static bool Initialized();
    /// Works once. Throws when `IapData` has no store key.
    static void Initialize(const std::vector<std::string>& itemIds, const TextMap& payload,
                           const std::vector<std::string>& nonConsumablesProductList = {});
    /// Goes with every purchase from now on.
    static void SetPayload(const TextMap& payload);

    /// Throws unless the quantity is 1.
    static void Buy(const std::string& itemId, const std::string& placement, int quantity = 1,
                    const std::optional<TextMap>& analyticsParameters = {});
    static void BuySubscription(const std::string& itemId, const std::string& placement,
                                const std::vector<std::string>& subscriptionIdsToReplace,
                                const std::optional<TextMap>& analyticsParameters = {});
    static void ConsumeItem(const std::string& itemId);

    /// Empty before initialisation; nothing for a product that the store does not know.
    static std::optional<std::string> GetItemPrice(const std::string& itemId);
    static std::optional<std::vector<ProductInfo>> GetProductsList();
    static bool HasProduct(const std::string& itemId);

    static void UpdateItems();
    static void UpdateProducts();
    static void UpdateSubscription();
    static void ResetSubscriptionExpirations();

    /// Before initialisation, what the store said in an earlier run.
    static bool IsPayingUser();
    static void MarkAsPayingUser();
    static bool CanMakePayments();
};

}  // namespace Orlo::Modules

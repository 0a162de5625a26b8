/*
 * Declares the typed face of the billing plug-in: static calls go out, and answers come back as
 * events. The component itself is needed as the receiver of messages and is created by the first
 * initializing call. The events live in the world's state and not in the component, so listeners
 * can subscribe before it exists, and should do so before initializing in order to miss no answer.
 */
#pragma once

#include "platform/plugins/plugin.h"
#include "services/core/singleton.h"
#include "services/iap/iap.h"

namespace Orlo::Modules::IAPModule {

/// The bridge to the billing plug-in, and the object to which that sends its answers.
class AndroidBillingBinding : public AutoCreateManager<AndroidBillingBinding>, public Platform::MessageReceiver {
public:
    using Ids = Platform::TextArray;

    // The values index the table of result names in the source file, so a new value needs its name
    // at the same position there.
    enum class PurchaseResult { SUCCESS, SKU_INVALID, FAILED, PRODUCT_ALREADY_OWNED, RECEIPT_INVALID, USER_CANCELED };

    // Complete when it comes with OnPurchaseFinished; GetPurchase sets just the first three
    // fields.
    struct PurchaseInfo {
        std::string Sku;
        std::string OrderId;
        std::string Token;
        bool IsSubscription = false;
        // The earliest date stands for "no known expiration" and compares as long past.
        Engine::DateTime SubscriptionExpiration = Engine::DateTime::min();
    };

    struct SubscriptionInfo {
        std::string Sku;
        std::string OrderId;
        std::string Token;
        Engine::DateTime Expiration;
    };

    struct ConsumeInfo {
        std::string Sku;
        std::string OrderId;
    };

    // One event for each kind of answer that OnMessage understands. A bool argument tells whether
    // the operation succeeded.
    struct Answers {
        Engine::Event<bool> OnProductsUpdateFinished;
        Engine::Event<bool> OnPurchasesUpdateFinished;
        Engine::Event<bool> OnBillingStarted;
        Engine::Event<const PurchaseInfo&, PurchaseResult> OnPurchaseFinished;
        Engine::Event<const SubscriptionInfo&> OnSubscriptionUpdated;
        Engine::Event<const ConsumeInfo&, bool> OnConsumeFinished;
        // Carries the product id alone, with no order id or token, as OnRefundProduct does with
        // its text.
        Engine::Event<const std::string&> OnCancelProduct;
        Engine::Event<const std::string&> OnRefundProduct;
    };

    static Answers& Events() { return Engine::WorldState<Answers>(); }
    // The name as the plug-in spells it, fit for logs and error messages.
    static std::string_view NameOf(PurchaseResult result);

    static void Initialize(const std::string& googleKey, const Ids& productList, const Ids& validatorSkuWhiteList);
    static void InitializeForAmazon(const Ids& productList, const Ids& validatorSkuWhiteList);
    static void InitializeForXiaomi(const std::string& appId, const std::string& key, const Ids& consumablesProductList,
                                    const Ids& nonConsumablesProductList);
    static void InitializeForCafeBazaar(const std::string& key, const Ids& productList,
                                        const Ids& validatorSkuWhiteList);

    static void SetPayload(const TextMap& payload);
    /// An empty id is ignored.
    static void SetPlayerId(const std::string& playerId);
    static void MarkAsPayingUser();
    static bool IsBillingIsAvailable();
    static bool IsPayingUser();

    static void BuyProduct(const std::string& productId, const std::string& placement,
                           const std::optional<TextMap>& customAnalyticsParameters);
    static void BuySubscription(const std::string& productId, const std::string& placement,
                                const Ids& subscriptionIdsToReplace,
                                const std::optional<TextMap>& customAnalyticsParameters);
    static void ConsumeProduct(const std::string& productId);
    static void UpdatePurchases();
    static void UpdateProducts();
    static void ResetSubscriptionExpirations();

    static std::optional<Iap::ProductInfo> GetProduct(const std::string& productId);
    // Empty optional if the plug-in returns no text; malformed entries are left out of the list.
    static std::optional<std::vector<Iap::ProductInfo>> GetProductsList();
    static std::optional<PurchaseInfo> GetPurchase(const std::string& productId);

    // Called with the plug-in's method name and its raw text; throws if a finished purchase names
    // an unknown result.
    void OnMessage(std::string_view method, const std::string& text) override;
};

}  // namespace Orlo::Modules::IAPModule

/*
 * Offers purchases to the game and hides the billing binding behind it. Initialize subscribes to
 * the binding's answers, starts the plug-in and hands it the payload and player id; from then on
 * purchase calls go down to the binding, and its answers are translated into the module's own
 * events. All state, including the listeners, sits in one ModuleState of the world. Most calls
 * before Initialize log an error and do nothing.
 */
#include "services/iap/iap.h"

#include "engine/core/log.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "services/clock/app_date_time.h"
#include "services/core/player_profile.h"
#include "services/iap/android_billing_binding.h"
#include "services/iap/iap_data.h"

namespace Orlo::Modules {
namespace {

using Binding = IAPModule::AndroidBillingBinding;

// Only the presence of this key matters; its value is not read.
constexpr const char* IsPayingUserKey = "Orlo.Iap.IsPayingUserCache";

struct ModuleState {
    bool isInitialized = false;
    // Owns the subscriptions made by Initialize, so ending it removes them together.
    Engine::Scope forwarding;
    Engine::Event<const Iap::IapEvent&> initialized, itemUpdate, productsUpdate;
    Engine::Event<const Iap::Transaction&> purchase;
    Engine::Event<const Iap::SubscriptionEvent&> subscriptionUpdate;
    Engine::Event<const Iap::ProductEvent&> consume;
};

ModuleState& State() {
    return Engine::WorldState<ModuleState>();
}

// Guards the calls that need a started plug-in. It logs and returns false instead of throwing, so
// each caller chooses its own empty answer.
bool CheckInitialized() {
    if (!Iap::Initialized()) Engine::Log::Error("Iap: You must call Initialize before using the Iap class");
    return Iap::Initialized();
}

// Translates the binding's result into a transaction for listeners. USER_CANCELED becomes Cancel,
// and any other failure, PRODUCT_ALREADY_OWNED included, becomes Fail with the result's name as
// its message. On success the error fields keep their defaults.
void OnPurchaseFinished(const Binding::PurchaseInfo& info, Binding::PurchaseResult result) {
    using enum Iap::TransactionError;
    Iap::Transaction transaction;
    transaction.Success = result == Binding::PurchaseResult::SUCCESS;
    transaction.ProductSku = info.Sku;
    transaction.Id = info.OrderId;
    // Matches Buy, which accepts no other quantity.
    transaction.Quantity = 1;
    transaction.IsSubscription = info.IsSubscription;
    transaction.SubscriptionExpiration = info.SubscriptionExpiration;
    if (!transaction.Success) {
        transaction.ErrorMessage = Binding::NameOf(result);
        transaction.Error = result == Binding::PurchaseResult::USER_CANCELED ? Cancel : Fail;
        Engine::Log::Error("IAP error: Puchase failed with error {}", transaction.ErrorMessage);
    }
    State().purchase(transaction);
}

// A cancellation travels on the purchase event too, so listeners need to watch one event only. It
// carries just the product and the error; there is no order id to pass on.
void OnCancelProduct(const std::string& productId) {
    Iap::Transaction transaction;
    transaction.ProductSku = productId;
    transaction.Error = Iap::TransactionError::Cancel;
    State().purchase(transaction);
}

void ForwardAnswers() {
    Engine::Scope& owner = State().forwarding;
    // Without this, a second attempt would add the handlers again and each answer would be
    // reported twice.
    owner.End();  // of an attempt that failed
    Binding::Answers& answers = Binding::Events();
    answers.OnConsumeFinished.Add(owner, [](const Binding::ConsumeInfo& info, bool success) {
        State().consume({{success}, info.Sku, info.OrderId});
    });
    answers.OnProductsUpdateFinished.Add(owner, [](bool success) { State().productsUpdate({success}); });
    answers.OnPurchaseFinished.Add(owner, OnPurchaseFinished);
    answers.OnCancelProduct.Add(owner, OnCancelProduct);
    answers.OnPurchasesUpdateFinished.Add(owner, [](bool success) { State().itemUpdate({success}); });
    answers.OnSubscriptionUpdated.Add(owner, [](const Binding::SubscriptionInfo& info) {
        State().subscriptionUpdate({info.Sku, info.Expiration});
    });
    answers.OnBillingStarted.Add(owner, [](bool success) { State().initialized({success}); });
}

void PassPlayerId() {
    Binding::SetPlayerId(PlayerProfile::PlayerId());
}

}  // namespace

bool Iap::SubscriptionEvent::IsActive() const {
    // Compared with the clock on each call, so a stored event turns inactive by itself. An
    // expiration that could not be parsed is the earliest date and thus inactive.
    return Expiration > AppDateTime::UtcNow();
}

Engine::Event<const Iap::IapEvent&>& Iap::InitializedEvent() {
    return State().initialized;
}

Engine::Event<const Iap::IapEvent&>& Iap::ItemUpdateEvent() {
    return State().itemUpdate;
}

Engine::Event<const Iap::IapEvent&>& Iap::ProductsUpdateEvent() {
    return State().productsUpdate;
}

Engine::Event<const Iap::Transaction&>& Iap::PurchaseEvent() {
    return State().purchase;
}

Engine::Event<const Iap::SubscriptionEvent&>& Iap::SubscriptionUpdateEvent() {
    return State().subscriptionUpdate;
}

Engine::Event<const Iap::ProductEvent&>& Iap::ConsumeEvent() {
    return State().consume;
}

// True once the plug-in has been asked to start, which is not yet its answer; that comes with
// InitializedEvent and may report a failure.
bool Iap::Initialized() {
    return State().isInitialized;
}

void Iap::Initialize(const std::vector<std::string>& itemIds, const TextMap& payload, const std::vector<std::string>&) {
    if (Initialized()) return;
    // Comes before the start of the plug-in so that even an immediate answer finds its handler.
    ForwardAnswers();
    const std::string key(Platform::Text::Trim(IapData::Data().AndroidPublicKey));
    // A throw here leaves the module uninitialized, so Initialize may be called again.
    if (key.empty()) throw std::logic_error("IAP Error: Android Public Key must be defined in the IAP Data");
    // The same ids serve as the product list and as the validator's list.
    Binding::Initialize(key, itemIds, itemIds);
    SetPayload(payload);
    // Later changes of the id reach the plug-in through this handler, and the direct call below
    // sends the present one. An id that is still empty is dropped by the binding.
    PlayerProfile::PlayerIdChanged().Add(State().forwarding, PassPlayerId);
    PassPlayerId();
    // Set last, so that an attempt which threw on the way does not count as initialized.
    State().isInitialized = true;
}

void Iap::SetPayload(const TextMap& payload) {
    Binding::SetPayload(payload);
}

void Iap::Buy(const std::string& itemId, const std::string& placement, int quantity,
              const std::optional<TextMap>& analyticsParameters) {
    if (!CheckInitialized()) return;
    // Any quantity but 1 throws, 0 included. Before Initialize the call has already returned with
    // a logged error.
    if (quantity != 1) throw std::invalid_argument("IAP Exception: Buying in quantity is not supported in Android!");
    Binding::BuyProduct(itemId, placement, analyticsParameters);
}

void Iap::BuySubscription(const std::string& itemId, const std::string& placement,
                          const std::vector<std::string>& subscriptionIdsToReplace,
                          const std::optional<TextMap>& analyticsParameters) {
    if (CheckInitialized()) Binding::BuySubscription(itemId, placement, subscriptionIdsToReplace, analyticsParameters);
}

void Iap::ConsumeItem(const std::string& itemId) {
    if (CheckInitialized()) Binding::ConsumeProduct(itemId);
}

// Gives an empty text before Initialize and no value for a product that the plug-in cannot
// describe; otherwise the price as the plug-in's text, not as a number.
std::optional<std::string> Iap::GetItemPrice(const std::string& itemId) {
    if (!CheckInitialized()) return "";
    const std::optional<ProductInfo> product = Binding::GetProduct(itemId);
    return product ? std::optional(product->Price) : std::nullopt;
}

std::optional<std::vector<Iap::ProductInfo>> Iap::GetProductsList() {
    return CheckInitialized() ? Binding::GetProductsList() : std::nullopt;
}

// Asks for a purchase of the item, not whether the store offers it.
bool Iap::HasProduct(const std::string& itemId) {
    return Binding::GetPurchase(itemId).has_value();
}

void Iap::UpdateItems() {
    if (CheckInitialized()) Binding::UpdatePurchases();
}

void Iap::UpdateProducts() {
    if (CheckInitialized()) Binding::UpdateProducts();
}

void Iap::UpdateSubscription() {
    // The same plug-in call as in UpdateItems, so its end is also reported by ItemUpdateEvent.
    Binding::UpdatePurchases();
}

void Iap::ResetSubscriptionExpirations() {
    if (CheckInitialized()) Binding::ResetSubscriptionExpirations();
}

// Before Initialize the answer comes from the preferences, which remember an earlier yes;
// afterwards the plug-in decides. A yes is stored for the next start, while a no leaves a stored
// key in place.
bool Iap::IsPayingUser() {
    if (!Initialized()) return Platform::Preferences().HasKey(IsPayingUserKey);
    if (!Binding::IsPayingUser()) return false;
    Platform::Preferences().SetInt(IsPayingUserKey, 1);
    return true;
}

// Stores nothing itself: the preference is written by a later IsPayingUser call to which the
// plug-in answers yes.
void Iap::MarkAsPayingUser() {
    if (!IsPayingUser()) Binding::MarkAsPayingUser();
}

bool Iap::CanMakePayments() {
    // The plug-in is not asked before Initialize; the answer is then false.
    return CheckInitialized() && Binding::IsBillingIsAvailable();
}

}  // namespace Orlo::Modules

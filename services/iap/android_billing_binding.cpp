/*
 * Carries calls to the billing plug-in and turns its text answers into typed events. The static
 * methods pass their arguments on through Call; the four ways to initialize go through
 * StartPlugin, which first makes sure that the receiving object exists. Queries return at once and
 * are parsed from text with separators, while outcomes of purchases and updates arrive later in
 * OnMessage, which raises the matching event in Events().
 */
#include "services/iap/android_billing_binding.h"

#include "engine/core/log.h"
#include "services/clock/date_time_extensions.h"
#include "services/core/plugin_message.h"

namespace Orlo::Modules::IAPModule {
namespace {

namespace Text = Platform::Text;
using Binding = AndroidBillingBinding;
using Platform::Activity;
using PluginMessage::Fields;
using PluginMessage::Flag;

// Must keep the order of PurchaseResult, because ParseResult turns a position into the enum value
// and NameOf does the reverse: "FAILED" stands at position 2, which is PurchaseResult::FAILED.
constexpr std::array<std::string_view, 6> ResultNames{
    "SUCCESS", "SKU_INVALID", "FAILED", "PRODUCT_ALREADY_OWNED", "RECEIPT_INVALID", "USER_CANCELED"};

template <class Result = void>
Result Call(const char* method, const auto&... args) {
    return Platform::Plugins::Call<Result>(Platform::PluginClass::Billing, method, args...);
}

// Puts the activity before the caller's arguments and the debug flag after them, an order that all
// the initializing plug-in methods share.
void StartPlugin(const char* method, const auto&... args) {
    constexpr bool IsDebug = false;
    // Instance() creates the object on first use, so it exists under its name before the plug-in
    // can answer. It is null while the application quits, hence the check.
    if (Binding* const binding = Binding::Instance()) binding->Owner().SetName("OrloBillingManagerBinding");
    Call(method, Activity(), args..., IsDebug);
}

// Keeps "no parameters" apart from "an empty map": the first becomes an empty plug-in value, the
// second still a hash map.
Platform::PluginValue HashMapOrNone(const std::optional<TextMap>& parameters) {
    return parameters ? AndroidUtils::HashMapFromDictionary(*parameters) : Platform::PluginValue();
}

// Reads a record of name, sku and price, in that order: "Coins;coins_1;$2" gives the sku coins_1
// and the price $2. Further fields are ignored. A record that is empty or too short yields a
// warning and no product.
std::optional<Iap::ProductInfo> ParseProduct(std::string_view text) {
    const std::vector<std::string> fields = Text::Split(text, ';');
    if (text.empty()) {
        Engine::Log::Warning("IAP: missing or invalid product information from native call");
    } else if (fields.size() < 3) {
        Engine::Log::Warning("IAP: missing parameters coming from native call");
    } else {
        return Iap::ProductInfo{.Name = fields[0], .Price = fields[2], .Sku = fields[1]};
    }
    return std::nullopt;
}

Engine::DateTime ParseExpiration(std::string_view text) {
    if (const std::optional<int64_t> milliseconds = Text::ParseInteger(text)) {
        // The plug-in counts in milliseconds and the clock in seconds; the division drops the
        // rest, so 1999 becomes 1.
        if (const auto instant = DateTimeExtensions::TryFromEpoch(*milliseconds / 1000)) return *instant;
    }
    Engine::Log::Error("IAP: Couldn't parse to new subscription expiration date to float!");
    // The earliest date makes a subscription with an unreadable expiration look expired rather
    // than active.
    return Engine::DateTime::min();
}

// Finds the name regardless of case: "user_canceled" is at position 5, USER_CANCELED. An unknown
// name has to throw, since the end position 6 would become a value outside the enum.
Binding::PurchaseResult ParseResult(std::string_view text) {
    const auto found = std::ranges::find_if(ResultNames, std::bind_front(Text::EqualsIgnoringCase, text));
    if (found == ResultNames.end()) throw std::invalid_argument("not a purchase result");
    return static_cast<Binding::PurchaseResult>(found - ResultNames.begin());
}

}  // namespace

std::string_view Binding::NameOf(PurchaseResult result) {
    // The views point at string literals, so they stay valid for any caller; at() throws for a
    // value outside the table.
    return ResultNames.at(static_cast<size_t>(result));
}

void Binding::Initialize(const std::string& googleKey, const Ids& productList, const Ids& validatorSkuWhiteList) {
    StartPlugin("Init", googleKey, productList, validatorSkuWhiteList);
}

void Binding::InitializeForAmazon(const Ids& productList, const Ids& validatorSkuWhiteList) {
    StartPlugin("InitAmazon", productList, validatorSkuWhiteList);
}

void Binding::InitializeForXiaomi(const std::string& appId, const std::string& key, const Ids& consumablesProductList,
                                  const Ids& nonConsumablesProductList) {
    StartPlugin("InitWithXiaomi", appId, key, consumablesProductList, nonConsumablesProductList);
}

void Binding::InitializeForCafeBazaar(const std::string& key, const Ids& productList,
                                      const Ids& validatorSkuWhiteList) {
    StartPlugin("InitWithCafeBazaar", key, productList, validatorSkuWhiteList);
}

void Binding::SetPayload(const TextMap& payload) {
    Call("SetCustomPayload", AndroidUtils::HashMapFromDictionary(payload));
}

void Binding::SetPlayerId(const std::string& playerId) {
    if (!playerId.empty()) Call("SetCustomPlayerId", playerId);
}

void Binding::MarkAsPayingUser() {
    Call("MarkPayingUser");
}

bool Binding::IsBillingIsAvailable() {
    return Call<bool>("IsAvailable");
}

bool Binding::IsPayingUser() {
    return Call<bool>("IsPayingUser");
}

// Only starts the purchase. The outcome comes back as "onPurchaseFinished" or "onCancelProduct" in
// OnMessage.
void Binding::BuyProduct(const std::string& productId, const std::string& placement,
                         const std::optional<TextMap>& customAnalyticsParameters) {
    Call("BuyProduct", Activity(), productId, placement, HashMapOrNone(customAnalyticsParameters));
}

void Binding::BuySubscription(const std::string& productId, const std::string& placement,
                              const Ids& subscriptionIdsToReplace,
                              const std::optional<TextMap>& customAnalyticsParameters) {
    // The ids to replace go last here, after the analytics parameters, although this method takes
    // them the other way round.
    Call("BuySubscription", Activity(), productId, placement, HashMapOrNone(customAnalyticsParameters),
         subscriptionIdsToReplace);
}

void Binding::ConsumeProduct(const std::string& productId) {
    Call("Consume", productId);
}

void Binding::UpdatePurchases() {
    Call("UpdatePurchases");
}

void Binding::UpdateProducts() {
    Call("UpdateProducts");
}

void Binding::ResetSubscriptionExpirations() {
    Call("ResetSubscriptionExpirations");
}

std::optional<Iap::ProductInfo> Binding::GetProduct(const std::string& productId) {
    return ParseProduct(Call<std::string>("GetProduct", productId));
}

// No text means no list, while a list whose records are all malformed comes back empty. One bad
// record costs a warning and is skipped; the others are kept.
std::optional<std::vector<Iap::ProductInfo>> Binding::GetProductsList() {
    const auto text = Call<std::string>("GetProductsList");
    if (text.empty()) return std::nullopt;
    std::vector<Iap::ProductInfo> products;
    for (const std::string& record : Text::Split(text, '|')) {
        if (const auto product = ParseProduct(record)) products.push_back(*product);
    }
    return products;
}

// Fills in the sku, order id and token only. The subscription flag and expiration keep their
// defaults, so they say nothing about the purchase found here.
std::optional<Binding::PurchaseInfo> Binding::GetPurchase(const std::string& productId) {
    const std::vector<std::string> fields = Text::Split(Call<std::string>("GetPurchase", productId), ';');
    if (fields.size() < 3) return std::nullopt;
    return PurchaseInfo{fields[0], fields[1], fields[2]};
}

// Picks the event by the plug-in's method name and ignores names it does not know. Answers with
// several fields are parsed only if someone listens.
void Binding::OnMessage(std::string_view method, const std::string& text) {
    const Answers& events = Events();
    if (method == "onBillingStarted") {
        events.OnBillingStarted(Flag(text));
    } else if (method == "onProductsUpdateFinished") {
        events.OnProductsUpdateFinished(Flag(text));
    } else if (method == "onPurchasesUpdateFinished") {
        events.OnPurchasesUpdateFinished(Flag(text));
    } else if (method == "onPurchaseFinished" && events.OnPurchaseFinished.Count() > 0) {
        // The fields are sku, order id, token, subscription flag, expiration in milliseconds and
        // result name.
        const auto fields = Fields(text, 6);
        const bool isSubscription = Flag(fields[3]);
        // Parsed before the event is raised, so an unknown result throws before any listener has
        // been called.
        const PurchaseResult result = ParseResult(fields[5]);
        events.OnPurchaseFinished({fields[0], fields[1], fields[2], isSubscription, ParseExpiration(fields[4])},
                                  result);
    } else if (method == "onConsumeFinished" && events.OnConsumeFinished.Count() > 0) {
        const auto fields = Fields(text, 3);
        const bool success = Flag(fields[2]);
        events.OnConsumeFinished({fields[0], fields[1]}, success);
    } else if (method == "onSubscriptionExpirationUpdated" && events.OnSubscriptionUpdated.Count() > 0) {
        // An empty text carries no subscription, and it must be caught before it is split into
        // four fields.
        if (text.empty()) return;
        const auto fields = Fields(text, 4);
        events.OnSubscriptionUpdated({fields[0], fields[1], fields[2], ParseExpiration(fields[3])});
    } else if (method == "onCancelProduct") {
        events.OnCancelProduct(text);
    } else if (method == "onRefundProduct") {
        events.OnRefundProduct(text);
    }
    // "onException" needs no answer: the operation that failed reports itself.
}

}  // namespace Orlo::Modules::IAPModule

#include "platform/stand_ins/test_store.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/waits.h"
#include "platform/certificate.h"
#include "platform/client_settings.h"
#include "platform/http.h"
#include "platform/stand_ins/stand_ins.h"

namespace Platform {
namespace {

using std::string;

constexpr const char* PayingUserKey = "store.isPayingUser";
constexpr auto SubscriptionPeriod = std::chrono::days(30);
constexpr int RedeemAttempts = 3;

void Answer(const char* method, string text) {
    Plugins::SendMessage("OrloBillingManagerBinding", method, std::move(text));
}

void MarkPayingUser() {
    StandIns::Storage().SetInt(PayingUserKey, 1);
    StandIns::Storage().Save();
}

string RecordOf(const StoreReceipt& receipt) {
    return fmt::format("{};{};{}", receipt.productId, receipt.orderId, receipt.token);
}

int64_t Milliseconds(std::optional<Engine::DateTime> instant) {
    return std::chrono::floor<std::chrono::milliseconds>(instant.value_or(Engine::DateTime()).time_since_epoch())
        .count();
}

class PinnedKeys final : public Http::CertificateHandler {
public:
    explicit PinnedKeys(const std::vector<string>& certificates) {
        for (const string& text : certificates) {
            if (const auto certificate = Certificate::Parse(text)) _pinned.push_back(*certificate);
        }
    }

    bool ValidateCertificate(std::string_view certificateData) const override {
        const auto certificate = Certificate::Parse(certificateData);
        return certificate && certificate->SharesKeyWithAny(_pinned);
    }

private:
    std::vector<Certificate> _pinned;
};

Http::Request RedeemRequest(const ClientSettings::PinnedService& service, const StoreReceipt& receipt) {
    Http::Request request{.url = service.url + (service.url.ends_with('/') ? "receipts" : "/receipts"),
                          .method = "POST",
                          .headers = {{"Content-Type", "application/json"}},
                          .body = Engine::Json::ToText(receipt),
                          .certificateHandler = std::make_shared<PinnedKeys>(service.certificates)};
    request.SetBasicAuthentication(service.username, service.password);
    return request;
}

}  // namespace

TestStore::TestStore() {
    DefineSetUp();
    DefineQueries();
    DefineTransactions();
}

TestStore& TestStore::Get() {
    auto* const store = dynamic_cast<TestStore*>(Plugins::Find(PluginClass::Billing));
    if (!store) throw std::logic_error("The test store is not installed");
    return *store;
}

void TestStore::DefineSetUp() {
    for (const char* method : {"Init", "InitWithCafeBazaar"}) {
        Define(method,
               [this](Activity, string /*key*/, TextArray ids, TextArray /*whitelist*/, bool) { Connect(ids); });
    }
    Define("InitAmazon", [this](Activity, TextArray ids, TextArray /*whitelist*/, bool) { Connect(ids); });
    Define("InitWithXiaomi", [this](Activity, string /*appId*/, string /*key*/, TextArray ids, TextArray more, bool) {
        ids.insert(ids.end(), more.begin(), more.end());
        Connect(ids);
    });
    Define("SetCustomPayload", [this](HashMap payload) { _payload = std::move(payload); });
    Define("SetCustomPlayerId", [this](string id) { _playerId = std::move(id); });
    Define("MarkPayingUser", &MarkPayingUser);
}

void TestStore::DefineQueries() {
    Define("IsAvailable", [this] { return _isConnected; });
    Define("IsPayingUser", [] { return StandIns::Storage().HasKey(PayingUserKey); });
    Define("GetProduct", [this](string id) { return ProductRecord(id); });
    Define("GetProductsList", [this] {
        TextArray records;
        for (const auto& [id, product] : _offered) records.push_back(ProductRecord(id));
        return fmt::to_string(fmt::join(records, "|"));
    });
    Define("GetPurchase", [this](string id) { return _owned.contains(id) ? RecordOf(_owned[id].receipt) : ""; });
    Define("UpdateProducts", [this] { Answer("onProductsUpdateFinished", fmt::to_string(_isConnected)); });
    Define("UpdatePurchases", [this] {
        AnnounceSubscriptions();
        Answer("onPurchasesUpdateFinished", fmt::to_string(_isConnected));
    });
}

void TestStore::DefineTransactions() {
    Define("BuyProduct", [this](Activity, string id, string /*placement*/, PluginValue) { Buy(id, false, {}); });
    Define("BuySubscription", [this](Activity, string id, string /*placement*/, PluginValue, TextArray replacedIds) {
        Buy(id, true, replacedIds);
    });
    Define("Consume", [this](string id) { Consume(id); });
    Define("ResetSubscriptionExpirations",
           [this] { std::erase_if(_owned, [](const auto& entry) { return entry.second.expiration.has_value(); }); });
}

void TestStore::Connect(const TextArray& productIds) {
    const auto* const catalogue = Engine::Resources::Get().Load<StoreCatalogue>(StoreCatalogue::ResourceName);
    _offered.clear();
    for (const string& id : productIds) {
        if (catalogue && catalogue->products.contains(id)) _offered[id] = catalogue->products.at(id);
    }
    _isConnected = true;
    Answer("onBillingStarted", "true");
}

string TestStore::ProductRecord(const string& productId) const {
    const auto found = _offered.find(productId);
    return found == _offered.end() ? "" : fmt::format("{};{};{}", found->second.name, productId, found->second.price);
}

Engine::Task<> TestStore::Buy(string productId, bool isSubscription, TextArray replacedIds) {
    Purchase purchase{{Engine::Random::Guid(), productId, Engine::Random::Guid(), _payload}};
    if (!_playerId.empty()) purchase.receipt.payload.emplace("playerId", _playerId);

    std::optional<string> result = Refusal(productId);
    if (!result) result = co_await Redeem(purchase.receipt);
    if (result == "SUCCESS") {
        if (isSubscription) purchase.expiration = Engine::Time::DeviceUtcNow() + SubscriptionPeriod;
        for (const string& id : replacedIds) _owned.erase(id);
        _owned[productId] = purchase;
        MarkPayingUser();
    }
    Answer("onPurchaseFinished", fmt::format("{};{};{};{}", RecordOf(purchase.receipt), isSubscription,
                                             Milliseconds(purchase.expiration), *result));
}

std::optional<string> TestStore::Refusal(const string& productId) const {
    if (!_offered.contains(productId)) return "SKU_INVALID";
    if (_owned.contains(productId)) return "PRODUCT_ALREADY_OWNED";
    if (outcome == Outcome::Cancel) return "USER_CANCELED";
    if (outcome == Outcome::Failure) return "FAILED";
    return std::nullopt;
}

Engine::Task<string> TestStore::Redeem(StoreReceipt receipt) {
    constexpr int Granted = 200, AlreadyGranted = 409, FirstServerError = 500;
    if (ClientSettings::Current().store.url.empty()) co_return "SUCCESS";

    // The same receipt each time, so that an answer lost on its way back does not grant the product twice.
    const Http::Request request = RedeemRequest(ClientSettings::Current().store, receipt);
    for (int attempt = 0; attempt < RedeemAttempts; ++attempt) {
        if (attempt > 0) co_await Engine::WaitUnscaledSeconds(0.5);
        const Http::Response response = co_await Http::Send(request);
        if (response.status == Granted || response.status == AlreadyGranted) co_return "SUCCESS";
        if (!response.IsNetworkError() && response.status < FirstServerError) co_return "RECEIPT_INVALID";
    }
    co_return "FAILED";
}

void TestStore::Consume(const string& productId) {
    const auto owned = _owned.extract(productId);
    Answer("onConsumeFinished",
           fmt::format("{};{};{}", productId, owned ? owned.mapped().receipt.orderId : "", !owned.empty()));
}

void TestStore::AnnounceSubscriptions() const {
    for (const auto& [id, purchase] : _owned) {
        if (!purchase.expiration) continue;
        Answer("onSubscriptionExpirationUpdated",
               fmt::format("{};{}", RecordOf(purchase.receipt), Milliseconds(purchase.expiration)));
    }
}

}  // namespace Platform

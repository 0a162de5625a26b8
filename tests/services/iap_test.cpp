/*
 * Checks in-app purchases from the call of the game to the event that it gets back. `Iap` passes
 * its calls to the billing plug-in, and the test store behind it decides the outcome, which
 * returns as a text message and is raised as an event on a later step. The fixture collects the
 * purchase events, and the tests read their results from there. Products and the public key have
 * to be in place before the start.
 */
#include "services/iap/iap.h"

#include "platform/stand_ins/test_store.h"
#include "services/core/player_profile.h"
#include "services/iap/iap_data.h"
#include "tests/services/modules_test.h"
#include "tests/services/web_server.h"

namespace Testing {
namespace {

using Orlo::Modules::Iap;
using Orlo::Modules::IapData;
using Platform::StoreCatalogue;
using Platform::TestStore;
using testing::ElementsAre;
using Error = Iap::TransactionError;

class IapTest : public ModulesTest {
protected:
    // The catalogue is registered before any test starts the module. The subscription is made here
    // too, so a test sees purchases from its first line on.
    IapTest() {
        Resources::Get().Register(StoreCatalogue::ResourceName, [] {
            return StoreCatalogue{{{"gems", {"Gems", "$2.00"}}, {"club", {"Club", "$5.00"}}}};
        });
        Iap::PurchaseEvent().Add(this, [this](const Iap::Transaction& bought) { transactions.push_back(bought); });
    }

    // The empty "stack" entry is there to be left out: the payload that reaches the plug-in holds
    // just the player id.
    static void Start() {
        IapData::Data().AndroidPublicKey = "key";
        Iap::Initialize({"gems", "club"}, {{"playerId", "p1"}, {"stack", ""}});
    }

    // Buys one product and returns its result. The list is emptied first, so that the transaction
    // belongs to this purchase, and more than one event for it is a failure. With no event at all,
    // `at` throws.
    Iap::Transaction Buy(const std::string& id) {
        transactions.clear();
        Iap::Buy(id, "store");
        EXPECT_TRUE(WaitUntil([&] { return !transactions.empty(); }));
        EXPECT_EQ(transactions.size(), 1u);
        return transactions.at(0);
    }

    // Sends a text as the billing plug-in would, then takes a step so that the module can handle
    // it.
    static void Deliver(const char* method, const char* text) {
        Platform::Plugins::SendMessage("OrloBillingManagerBinding", method, text);
        Step();
    }

    std::vector<Iap::Transaction> transactions;
};

TEST_F(IapTest, RefusesUntilItHasStartedAndForwardsOnceAfterAFailedStart) {
    const Lines& sent = Record(Platform::PluginClass::Billing);
    // The check for a start comes before the one for the quantity, so this call is just logged,
    // while the same call on a started module throws.
    Iap::Buy("gems", "store", 2);
    // An empty price means that the module hasn't started. Once it has, an unknown product gives
    // no value.
    EXPECT_EQ(Iap::GetItemPrice("gems"), "");
    EXPECT_EQ(log.TakeErrors("You must call Initialize"), 2u);
    // This attempt comes before `Start` has set the public key. It throws without reaching the
    // plug-in, so the one recorded `Init` belongs to a later call.
    EXPECT_THROW(Iap::Initialize({"gems"}, {}), std::logic_error);

    int starts = 0;
    Iap::InitializedEvent().Add(this, [&](const Iap::IapEvent& event) { starts += event.Success; });
    Start();
    // A second start is ignored: it sends no calls and raises no event.
    Start();
    Orlo::PlayerProfile::SetPlayerId("p2");
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(sent, ElementsAre("Init(activity, key, [gems club], [gems club], false)",
                                  "SetCustomPayload({playerId=p1})", "SetCustomPlayerId(p2)"));
    EXPECT_EQ(Iap::GetItemPrice("gems"), "$2.00");
    EXPECT_EQ(Iap::GetItemPrice("other"), std::nullopt);
    EXPECT_THROW(Iap::Buy("gems", "store", 2), std::invalid_argument);
}

TEST_F(IapTest, APurchaseIsOwnedUntilItIsConsumed) {
    Start();
    const Iap::Transaction bought = Buy("gems");
    EXPECT_TRUE(bought.Success && bought.Error == Error::None && bought.Quantity == 1 && bought.ProductSku == "gems");
    EXPECT_TRUE(Iap::HasProduct("gems"));
    // An owned product can't be bought again before it is consumed. The refusal comes as a failed
    // transaction and not as an exception.
    EXPECT_EQ(Buy("gems").ErrorMessage, "PRODUCT_ALREADY_OWNED");
    EXPECT_EQ(log.TakeErrors("Puchase failed"), 1u);

    Iap::ProductEvent consumed;
    Iap::ConsumeEvent().Add(this, [&](const Iap::ProductEvent& event) { consumed = event; });
    Iap::ConsumeItem("gems");
    Step();
    EXPECT_TRUE(consumed.Success && !Iap::HasProduct("gems"));
    // Consuming reports the id of the purchase that it uses up.
    EXPECT_EQ(consumed.TransactionId, bought.Id);

    EXPECT_TRUE(Iap::IsPayingUser());
    // Having paid is remembered in the data folder, so it outlasts both the consumption and the
    // restart.
    Restart();
    EXPECT_TRUE(Iap::IsPayingUser());
}

TEST_F(IapTest, CancelledAndFailedPurchasesSayWhy) {
    Start();
    using enum TestStore::Outcome;
    for (const auto& [outcome, id, error, message] : {std::tuple(Cancel, "gems", Error::Cancel, "USER_CANCELED"),
                                                      {Failure, "gems", Error::Fail, "FAILED"},
                                                      {Success, "other", Error::Fail, "SKU_INVALID"}}) {
        // The last row lets the store succeed, but "other" isn't in the catalogue, so the purchase
        // still fails.
        TestStore::Get().outcome = outcome;
        const Iap::Transaction transaction = Buy(id);
        EXPECT_TRUE(!transaction.Success && transaction.Error == error);
        EXPECT_EQ(transaction.ErrorMessage, message);
        EXPECT_EQ(log.TakeErrors(message), 1u);
    }
    EXPECT_FALSE(Iap::IsPayingUser());
}

TEST_F(IapTest, TheStoreServiceDecidesAndGetsTheSameReceiptUntilItAnswers) {
    const Platform::TlsIdentity identity = NewServerIdentity();
    WebServer server(identity);
    // The server makes its own certificate, so the client is given that certificate as the one to
    // accept.
    Platform::ClientSettings::Current().store = {server.Url(), "user", "pass", {identity.certificate}};
    Start();

    server.Answer(403);
    EXPECT_EQ(Buy("gems").ErrorMessage, "RECEIPT_INVALID");
    server.Answer(503);
    EXPECT_EQ(Buy("gems").ErrorMessage, "FAILED");
    EXPECT_EQ(log.TakeErrors("Puchase failed"), 2u);
    // The answer 409 counts as a success, unlike the 403 and 503 before it.
    server.Answer(409);
    const Iap::Transaction bought = Buy("gems");
    EXPECT_TRUE(bought.Success);

    const auto requests = server.Requests();
    // A refusal is final after one request, whereas 503 is tried three times, so 1 + 3 + 1
    // requests arrive. Requests 1 to 3 belong to the second purchase and must carry the same
    // receipt.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[1].body, requests[3].body);
    EXPECT_EQ(requests[4].target, "/receipts");
    const auto receipt = Json::Parse<Platform::StoreReceipt>(requests[4].body);
    EXPECT_EQ(receipt.orderId, bought.Id);
    EXPECT_EQ(receipt.payload.at("playerId"), "p1");
}

TEST_F(IapTest, ASubscriptionReportsItsExpiry) {
    Start();
    std::vector<Iap::SubscriptionEvent> updates;
    Iap::SubscriptionUpdateEvent().Add(this, [&](const auto& update) { updates.push_back(update); });
    Iap::BuySubscription("club", "store", {});
    ASSERT_TRUE(StepUntil([&] { return !transactions.empty(); }));
    Iap::UpdateSubscription();
    // The last field is in milliseconds and is cut towards zero, so -1500 becomes one second
    // before 1970, not two.
    Deliver("onSubscriptionExpirationUpdated", "old;o;t;-1500");
    Deliver("onSubscriptionExpirationUpdated", "bad;o;t;1e3");

    ASSERT_EQ(updates.size(), 3u);
    EXPECT_TRUE(transactions[0].IsSubscription && updates[0].IsActive() && !updates[1].IsActive());
    EXPECT_EQ(updates[1].Expiration, DateTime(std::chrono::seconds(-1)));
    // An expiry that isn't a whole number is logged, and the update still arrives, with the
    // earliest possible date.
    EXPECT_EQ(updates[2].Expiration, DateTime::min());
    EXPECT_EQ(log.TakeErrors("Couldn't parse"), 1u);
}

TEST_F(IapTest, MalformedTextsAreDropped) {
    Start();
    for (const char* text : {"", "p;o;secret", "p;o;secret;maybe;0;SUCCESS", "p;o;secret;false;0;WON"}) {
        Deliver("onPurchaseFinished", text);
    }
    Deliver("onRefundProduct", "p");
    EXPECT_EQ(log.TakeErrors("malformed"), 4u);
    // The third field of a purchase must not get into the log, even when the text is reported as
    // malformed.
    EXPECT_FALSE(log.Contains("secret"));

    // The flag and the state are read regardless of case. These two messages make the only
    // transactions, so the dropped texts raised none.
    Deliver("onPurchaseFinished", "p;o;t;FALSE;0;success");
    Deliver("onCancelProduct", "p");
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_TRUE(transactions[0].Success && transactions[1].Error == Error::Cancel && transactions[1].Quantity == 0);

    // Products are split at "|" and their fields at ";". B has too few fields and is left out, and
    // the surplus field of A is ignored.
    TestStore::Get().Define("GetProductsList", [] { return std::string("A;a;$1;more|B;b|C;c;$3"); });
    EXPECT_THAT(*Iap::GetProductsList(),
                ElementsAre(testing::FieldsAre("A", "$1", "a"), testing::FieldsAre("C", "$3", "c")));
}

}  // namespace
}  // namespace Testing

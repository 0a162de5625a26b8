#pragma once

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "platform/plugins/plugin.h"
#include "platform/stand_ins/store_receipt.h"

namespace Platform {

/// What the test store sells, by product id: the resource "StoreCatalogue".
struct StoreCatalogue {
    static constexpr const char* ResourceName = "StoreCatalogue";

    struct Product {
        std::string name;
        std::string price;  ///< as shown, such as "$5.00"
    };

    std::map<std::string, Product> products;
};

/// Stands in for the billing plug-in, and moves no money. Where the settings name a store service, a purchase succeeds
/// only once that has redeemed its receipt.
class TestStore final : public Plugin {
public:
    enum class Outcome { Success, Cancel, Failure };

    TestStore();

    /// The current world's. Throws unless the stand-ins are installed.
    static TestStore& Get();

    /// What becomes of every purchase from now on.
    Outcome outcome = Outcome::Success;

private:
    struct Purchase {
        StoreReceipt receipt;
        std::optional<Engine::DateTime> expiration;  ///< of a subscription
    };

    void DefineSetUp();
    void DefineQueries();
    void DefineTransactions();

    void Connect(const TextArray& productIds);
    std::string ProductRecord(const std::string& productId) const;
    Engine::Task<> Buy(std::string productId, bool isSubscription, TextArray replacedIds);
    /// The name of the result, when the purchase ends before it is paid for.
    std::optional<std::string> Refusal(const std::string& productId) const;
    /// Gives the name of the result.
    Engine::Task<std::string> Redeem(StoreReceipt receipt);
    void Consume(const std::string& productId);
    void AnnounceSubscriptions() const;

    bool _isConnected = false;
    Engine::OrderedMap<std::string, StoreCatalogue::Product> _offered;
    HashMap _payload;
    std::string _playerId;
    std::map<std::string, Purchase> _owned;
};

}  // namespace Platform

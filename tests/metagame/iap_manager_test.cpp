/*
 * Drives the purchase manager against a test store and checks what it credits, announces and
 * reports for attribution. A test first loads its products into `config`, then calls `Open`, which
 * builds the store's catalogue from them and waits for loading to end, and then `Buy`, which waits
 * for an outcome. The handlers write to `heard`, which serves both as the record to compare and as
 * the signal that a purchase has finished. The last test uses a real local backend in place of the
 * offline player.
 */
#include "metagame/store/iap_manager.h"

#include "engine/core/files.h"
#include "platform/client_settings.h"
#include "platform/stand_ins/attribution_sdk.h"
#include "platform/stand_ins/stand_ins.h"
#include "platform/stand_ins/test_store.h"
#include "platform/text.h"
#include "services/iap/iap_data.h"
#include "tests/metagame/metagame_fixture.h"
#include "tests/support/local_backend.h"

namespace Testing {
namespace {

using Orlo::Modules::Iap;
using testing::ElementsAre;

Item Pack(const char* currency, int64_t quantity, int64_t dollars) {
    return {.Quantity = quantity, .Selector = "currency", .UsdPrice = dollars, .Currency = {currency}};
}

class Store : public MetagameTest {
protected:
    /// Sells the configured products through the test store.
    void Open(MetagamePlayerCache& player) {
        Platform::InstallStandIns();
        Orlo::Modules::IapData::Data().AndroidPublicKey = "key";
        Platform::StoreCatalogue catalogue;
        // The catalogue is a snapshot of the configuration at this moment, so products loaded into
        // `config` after `Open` would not be on sale.
        for (const auto& [id, items] : config.Purchasables().GetIaps()) catalogue.products[id] = {id, "$1"};
        Resources::Get().Register(catalogue.ResourceName, [catalogue] { return catalogue; });

        manager.emplace(player, config);
        manager->PurchaseEvent.Add(this, [&](const auto&) {
            // The balances are read while the event is being raised, so an announcement that came
            // before the credit would show the old amounts.
            heard.push_back(fmt::format("{} hard, {} soft", player.HardCurrency(), player.SoftCurrency()));
        });
        manager->PurchaseFailedEvent.Add(this, [this](const std::string& id) { heard.push_back("no " + id); });
        manager->Initialize();
        ASSERT_TRUE(WaitUntil([&] { return manager->ProductsLoaded() && manager->ItemsLoaded(); }));
    }

    void Buy(const std::string& id) {
        // Success and failure both add an entry, so a longer list means that this purchase has
        // ended either way.
        const size_t before = heard.size();
        manager->Purchase(id, "store");
        ASSERT_TRUE(WaitUntil([&] { return heard.size() > before; }));
    }

    std::vector<std::string> AttributionTokens() {
        std::vector<std::string> tokens;
        const std::string journal = Files::Read(folder.Path() / "journals/attribution.jsonl").value_or("");
        for (const std::string& line : Platform::Text::Split(Platform::Text::Trim(journal), '\n')) {
            const auto entry = Json::Parse<Platform::Journal::Entry>(line);
            // Other kinds of journal entry are passed over; `at` throws if one of this kind has no
            // token.
            if (entry.event == "event") tokens.push_back(entry.fields.at("token"));
        }
        return tokens;
    }

    MetagamePlayerCache offlinePlayer{config};
    std::optional<IapManager> manager;
    std::vector<std::string> heard;
};

TEST_F(Store, APurchaseIsCreditedBeforeItIsAnnouncedAndCanBeRepeated) {
    // The third item has a quantity but no selector, and it adds nothing: the hard currency rises
    // by 100 a purchase, not by 109.
    config.purchasableData->Load(
        {.Iaps = {{"mix", {Pack("hard", 100, 5), Pack("soft", 500, 0), {.Quantity = 9, .Currency = {"hard"}}}}}});
    Open(offlinePlayer);
    Buy("mix");
    Buy("mix");
    // The outcome is set on the shared store and holds for the purchase that follows, which leaves
    // the balance at 200.
    Platform::TestStore::Get().outcome = Platform::TestStore::Outcome::Cancel;
    Buy("mix");

    EXPECT_THAT(heard, ElementsAre("100 hard, 500 soft", "200 hard, 1000 soft", "no mix"));
    EXPECT_EQ(offlinePlayer.HardCurrency(), 200);
    log.TakeErrors("Puchase failed");
}

TEST_F(Store, TheHighestPriceChoosesTheAttributionEvent) {
    // The second product costs 1 and 6, so its highest price is 6, where its first item alone
    // would give 1 and the sum 7. The prices compared are thus 5, 6, 25 and 26, which lie on both
    // sides of two limits.
    config.purchasableData->Load({.Iaps = {{"5", {Pack("hard", 1, 5)}},
                                           {"6", {Pack("hard", 1, 1), Pack("soft", 1, 6)}},
                                           {"25", {Pack("hard", 1, 25)}},
                                           {"26", {Pack("hard", 1, 26)}}}});
    Open(offlinePlayer);
    Platform::AttributionSdk::Get().Start({});
    for (const char* id : {"5", "6", "25", "26"}) Buy(id);

    // A purchase writes two tokens, a common one and one for its price. The second differs for 5,
    // is the same for 6 and 25, and differs again for 26, so 5 and 25 still belong to the lower
    // band.
    EXPECT_THAT(AttributionTokens(),
                ElementsAre("kd4wpe", "hs9cuj", "kd4wpe", "b2xnfh", "kd4wpe", "b2xnfh", "kd4wpe", "m7tzra"));
}

TEST_F(Store, AFailedItemRefreshIsRetriedAndLoadingIsAnnouncedOnce) {
    Open(offlinePlayer);
    // Added after `Open` has seen the products load, so it would hear only a second announcement.
    manager->ProductsLoadedEvent.Add(this, [this](const auto&) { heard.push_back("loaded again"); });
    manager->Initialize();

    // The failure is raised by hand before the listener below is added, so "items" can come only
    // from a later update, and a single entry means that there was just one in the three seconds.
    Iap::ItemUpdateEvent()({.Success = false});
    Iap::ItemUpdateEvent().Add(this, [this](const auto&) { heard.push_back("items"); });
    StepFor(3);
    EXPECT_THAT(heard, ElementsAre("items"));
}

TEST_F(Store, APurchaseReachesTheAccountOnce) {
    // The new account starts with 1 hard and 2 soft, so a pack of 80 must give 81 hard and leave
    // the soft currency alone.
    const LocalBackend backend({.tuning = R"({"new_player": {"HardCurrency": 1, "SoftCurrency": 2}})"});
    Platform::ClientSettings::Current() = Platform::ClientSettings::Load(backend.SettingsFile());
    ClientStack game(config, ticks, backend.Port());
    game.client.Connect();
    ASSERT_TRUE(WaitUntil([&] { return game.client.IsConnected(); }));
    ASSERT_FALSE(Await(game.requestors.Authentication().Create()).error);

    Open(game.caches.Player());
    Buy("diamonds.80");
    EXPECT_THAT(heard, ElementsAre("81 hard, 2 soft"));

    // With the cached balance wiped, the 81 after the login can come only from the account on the
    // server. A purchase counted twice there would give 161.
    game.caches.Player().SetHardCurrency(0);
    ASSERT_FALSE(Await(game.requestors.Authentication().Authenticate()).error);
    EXPECT_EQ(game.caches.Player().HardCurrency(), 81);
}

}  // namespace
}  // namespace Testing

/*
 * Checks the client's caches without a server: how observers are told of changes, how ranks pay,
 * how fuel recharges and how deliveries become due. Login data is decoded from short JSON texts
 * and hooked into the collection, as an answer from the server would be. Time passes by shifting
 * the device clock and stepping, which gives the caches their chance to notice. Configuration,
 * clock shift and ticks come from the fixture and are shared by the caches of a test.
 */
#include "metagame/protos/player/authenticate.pb.h"
#include "services/clock/app_date_time.h"
#include "tests/metagame/metagame_fixture.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

class Caches : public MetagameTest {
protected:
    template <class T>
    void CountNotificationsOf(MetagameCache<T>& cache) {
        // Subscribes to the event itself, so the count begins with the next change.
        // AddCacheObserverCallback differs in that it also calls back at once.
        cache.cacheChanged.Add(this, [this](T&) { ++notifications; });
    }

    // Moving the clock alone does nothing until the caches are ticked, which is what the steps are
    // for.
    void LetPass(TimeSpan time) {
        deviceClockShift += time;
        Step(3);
    }

    void LogInWith(const std::string& state) {
        caches.HookPlayerData(0, Velora::JsonSerializer().Decode<protos::AuthenticateResponse>(state));
    }

    // Declared before the two references below, whose initialisers read it.
    MetagameCacheCollection caches{config, ticks};
    MetagamePlayerCache& player = caches.Player();
    MetagameEnergyCache& fuel = caches.Energy();
    int notifications = 0;
};

TEST_F(Caches, ObserversHearOfChangesAndOfEachTransactionOnce) {
    player.AddCacheObserverCallback(this, [&](MetagamePlayerCache&) { ++notifications; });
    EXPECT_EQ(notifications, 1);

    player.UpdatePlayerName("Ann");
    // Setting the name it already has is no change: neither the notifications nor the count of
    // renamings grows.
    player.UpdatePlayerName("Ann");
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(player.NameChanges(), 1);

    // Both changes inside the transaction are held back and told as one at the commit, which
    // brings the count from 2 to 3.
    player.StartTransaction();
    player.AddBattle(true);
    player.AddSoftCurrency(5);
    player.CommitAndNotify();
    player.RemoveObserverCallback(this);
    // The observer has been removed, so this battle leaves the count at 3.
    player.AddBattle(false);
    EXPECT_EQ(notifications, 3);
}

TEST_F(Caches, OnlyTheRankThatIsReachedPays) {
    config.rankData->Load({{.Id = "a", .XpNeeded = 50, .SoftCurrencyReward = 1},
                           {.Id = "b", .XpNeeded = 100, .SoftCurrencyReward = 10},
                           {.Id = "c", .XpNeeded = 200, .HardCurrencyReward = 7, .SoftCurrencyReward = 100}});
    // Experience adds up to 10, 50, 99, 200 and 5200. Reaching 50 pays 1. The step from 99 to 200
    // passes over the second rank and pays the third's 100 alone, giving 101. Beyond the last rank
    // there is nothing more to pay.
    for (const auto& [gain, balance] : {std::pair{10, 0}, {40, 1}, {49, 1}, {101, 101}, {5000, 101}}) {
        player.AddXP(gain);
        EXPECT_EQ(player.SoftCurrency(), balance) << player.XP();
    }
    EXPECT_EQ(player.HardCurrency(), 7);
}

TEST_F(Caches, APriceInBothCurrenciesIsJudgedOnTheHardOne) {
    player.SetHardCurrency(5);
    // The hard price of 5 can be met, so the 100 soft are not looked at.
    EXPECT_TRUE(player.CanPurchase(PurchaseInfo{.Soft = 100, .Hard = 5}));
    EXPECT_FALSE(player.CanPurchase(PurchaseInfo{.Hard = 6}));
    // With no hard part in the price, the soft one decides.
    EXPECT_FALSE(player.CanPurchase(Product{.Price = {.Soft = 1}}));
}

TEST_F(Caches, FuelComesBackOneChargeAtATime) {
    config.energyData->Load({.MaxCharges = 3, .ChargesPerMatch = 2, .FreeRechargeDurationSeconds = 600});
    LogInWith(R"({"playerEnergy":{"Charges":3,"FreeRechargeStartedAtUnix":-62135596800}})");
    // A match takes 2 of the 3 charges. The one left is not enough for another match, and the
    // recharge starts from this moment.
    fuel.ConsumePvPEnergy();
    EXPECT_FALSE(fuel.HasEnoughEnergyForPvP());
    EXPECT_EQ(fuel.FreeRechargeTimeRemaining(fuel.FreeRechargeStartedAt() + 1min), 9min);

    LetPass(5min);
    EXPECT_EQ(fuel.Charges(), 1);
    // However long the wait, a recharge gives one charge and then starts afresh. A full day
    // therefore adds 1, and the next 10 minutes add the last.
    LetPass(24h);
    EXPECT_EQ(fuel.Charges(), 2);
    LetPass(10min);
    EXPECT_EQ(fuel.Charges(), 3);
    // A full tank has no recharge under way.
    EXPECT_EQ(fuel.FreeRechargeStartedAt(), MetagameEnergyCache::NotRecharging);
}

TEST_F(Caches, FuelFollowsTheConfigurationThatArrivesAfterIt) {
    LogInWith(R"({"playerEnergy":{"Charges":8}})");
    // The login brings more charges than the current maximum, so the count reads as that maximum.
    EXPECT_EQ(fuel.Charges(), fuel.MaxCharges());

    // With a maximum of 10 the stored 8 come out whole, so the earlier limit had not overwritten
    // them. A duration of zero does not refill at once: a day later there are still 8, and the
    // time remaining reads an hour.
    config.energyData->Load({.MaxCharges = 10, .FreeRechargeDurationSeconds = 0});
    LetPass(24h);
    EXPECT_EQ(fuel.Charges(), 8);
    EXPECT_EQ(fuel.FreeRechargeTimeRemaining(Orlo::AppDateTime::UtcNow()), 1h);
}

TEST_F(Caches, PartsKeepTheirOrderWhateverTheMessageHas) {
    LogInWith(R"({"aircrafts":[{"aircraftId":"a"}, {"aircraftId":"b","selected":true,
                  "upgrades":{"turbo":5,"radar":6,"wings":4,"cockpit":1,"weapons":3,"fuselage":2}}]})");
    // An aircraft that is not owned cannot be selected, and b stays the selected one.
    EXPECT_FALSE(caches.Aircrafts().SetSelectedAircraft("c"));
    // A part that does not exist is ignored, not added to the list.
    caches.Aircrafts().UpdateAircraftUpgradePart("tail", 2);

    EXPECT_EQ(caches.Aircrafts().SelectedAircraft()->UpgradesToString(),
              "cockpit:1|fuselage:2|weapons:3|wings:4|turbo:5|radar:6");
}

TEST_F(Caches, DueDeliveriesTurnClaimableWhileAnObserverRemovesThem) {
    MetagamePendingDeliveriesCache& deliveries = caches.PendingDeliveries();
    const DateTime now = Orlo::AppDateTime::UtcNow();
    deliveries.AddPendingDelivery(MetagamePendingDelivery::Starting("a:wings:2", 600, now));
    deliveries.AddPendingDelivery(MetagamePendingDelivery::Starting("b:turbo:2", 600, now));
    // The longest possible wait must not overflow when it is added to the current time, which
    // would make the delivery due at once.
    deliveries.AddPendingDelivery(MetagamePendingDelivery::Starting("c:turbo:2", INT64_MAX, now));
    CountNotificationsOf(deliveries);
    // This id is already on its way, so the second one is dropped: no notification comes, and the
    // first keeps its 600 s.
    deliveries.AddPendingDelivery(MetagamePendingDelivery::Starting("a:wings:2", 0, now));
    LetPass(5min);
    EXPECT_EQ(notifications, 0);

    // Removes a delivery from within the notification, while the due ones are being handled. The
    // observer also runs for later changes, so removing an id that has already gone must not
    // notify, or it would call itself without end.
    deliveries.cacheChanged.Add(this, [](auto& cache) { cache.RemovePendingDelivery("a:wings:2"); });
    LetPass(5min);
    EXPECT_EQ(notifications, 3);
    EXPECT_FALSE(deliveries.GetAircraftPendingDelivery("a"));
    EXPECT_TRUE(deliveries.GetAircraftPendingDelivery("b")->IsClaimable);
    EXPECT_FALSE(deliveries.GetAircraftPendingDelivery("c")->IsClaimable);
}

}  // namespace
}  // namespace Testing

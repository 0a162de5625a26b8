/*
 * Checks what the requestors send, what they change in the caches before and after an answer, and
 * which callbacks they run. Calls go through a client connected to a scripted server, which a test
 * answers, refuses or lets push by hand; callbacks and matchmaking events meet in the one list
 * `heard`, so their order shows as well. Match results also go through a file in the test's
 * folder, which lets them outlive a client and be sent after a later login.
 */
#include <tuple>

#include "engine/core/files.h"
#include "metagame/protos/routes.h"
#include "platform/client_settings.h"
#include "tests/metagame/scripted_server.h"
#include "tests/support/free_port.h"

namespace Testing {
namespace {

using testing::ElementsAre;
namespace Routes = protos::Routes;

constexpr const char* Room = R"({"Host":"h","Port":8080,"PlayerIndex":0,"Players":[{"Name":"Ann"}]})";

class Requests : public ScriptedSessionTest {
protected:
    Requests() {
        // The starting point for the sums below: 100 hard, 1000 soft and one owned aircraft, with
        // its default upgrades.
        player.SetPlayerId("p1");
        player.SetName("Ann");
        player.SetHardCurrency(100);
        player.SetSoftCurrency(1000);
        game.caches.Aircrafts().SetOwnedAircrafts(
            {{"1", "kestrel", true, MetagameAircraftsCache::DefaultAircraftUpgrades()}});
        ask.Matchmaking().OnMatchFindSuccess.Add(this, [this](const auto& match) { heard.push_back(match.Host); });
        ask.Matchmaking().OnMatchFindFail.Add(this, [this](const auto&...) { heard.push_back("timeout"); });
    }

    // `heard` belongs to this class and is destroyed before the base class's `game`, so leaving
    // this to the stack's own destructor would let callbacks write to a dead list.
    ~Requests() override { game.client.Destroy(); }  // it fails the pending requests, into `heard`

    MetagamePlayerCache& player = game.caches.Player();
    MetagameRequestorCollection& ask = game.requestors;
    std::vector<std::string> heard;
    Action succeeded = [this] { heard.push_back("ok"); };
    FailureCallback failed = [this](const std::string& code, const ErrorMetadata&) { heard.push_back(code); };
};

TEST_F(Requests, WhatFailsALocalCheckIsNotSent) {
    // Makes the step completed in the cache already, so asking for it again has nothing to send.
    player.AddOnboardingStepCompleted("done");
    ask.Player().CompleteOnboardingStep("done", succeeded, failed);
    ask.Aircraft().SelectAircraft("vandal", succeeded, failed);
    ask.Purchase().PurchaseAircraft("zeppelin", succeeded, failed);
    ask.Purchase().FakeIap("nothing", succeeded, failed);
    ask.Purchase().PurchaseAircraftUpgradeSkipDeliveryTime("kestrel:tail:2", 5, succeeded, failed);
    // An id reads as aircraft, part and level. These have a level too low or too high, a part that
    // is not accepted, an aircraft the player does not own, and no part or level at all.
    for (const char* id : {"kestrel:wings:0", "kestrel:wings:99", "kestrel:tail:2", "zeppelin:wings:2", "wings"}) {
        ask.Purchase().PurchaseAircraftUpgrade(id, succeeded, failed);
        ask.Delivery().ClaimAircraftUpgrade(id, succeeded, failed);
    }

    EXPECT_TRUE(server->sent.empty());
    // A failed local check is silent here: neither callback runs.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(player.HardCurrency() + player.SoftCurrency(), 1100);
    EXPECT_EQ(game.caches.Aircrafts().SelectedAircraft()->Upgrades, MetagameAircraftsCache::DefaultAircraftUpgrades());
}

TEST_F(Requests, OnlyNameChangesAreUndone) {
    ask.Player().ChangeName("Bo", succeeded, failed);
    // The new name shows before any answer has come, which is why a refusal has to put the old one
    // back.
    EXPECT_EQ(player.Name(), "Bo");
    server->Refuse({"AV-400"});
    ask.Purchase().PurchaseNameChange("Cy", 25, succeeded, failed);
    // The 25 is taken at once, and the refusal returns it along with the name and the count of
    // changes. The upgrade's price, by contrast, stays paid after its refusal.
    EXPECT_EQ(player.HardCurrency(), 75);
    server->Refuse({"AV-401"});
    ask.Purchase().PurchaseAircraftUpgrade("kestrel:wings:2", succeeded, failed);
    server->Refuse({"AV-402"});

    EXPECT_THAT(heard, ElementsAre("AV-400", "AV-401", "AV-402"));
    EXPECT_EQ(player.Name(), "Ann");
    EXPECT_EQ(player.NameChanges(), 0);
    EXPECT_EQ(player.HardCurrency(), 100);
    EXPECT_LT(player.SoftCurrency(), 1000);
}

// The store offers to buy again until the reply makes the aircraft owned; only this keeps a second tap from paying.
TEST_F(Requests, AnAircraftOnOrderIsOrderedAndPaidForOnceUntilItsOrderIsAnswered) {
    player.SetSoftCurrency(20'000);
    const auto order = [&] { ask.Purchase().PurchaseAircraft("vandal", succeeded, failed); };
    order();
    // Dropped, because the first order is still open. Either answer, refusal or success, closes an
    // order, so four calls make two requests.
    order();
    EXPECT_EQ(server->sent.size(), 1u);
    EXPECT_TRUE(ask.Purchase().IsPurchasingAircraft("vandal"));

    server->Refuse({"AV-500"});
    EXPECT_FALSE(ask.Purchase().IsPurchasingAircraft("vandal"));
    order();
    order();
    server->Reply(R"({"newAircraft":{"aircraftId":"vandal"}})");

    EXPECT_THAT(heard, ElementsAre("AV-500", "ok"));
    EXPECT_EQ(server->sent.size(), 2u);
    EXPECT_EQ(player.SoftCurrency(), 8'000);
    EXPECT_FALSE(ask.Purchase().IsPurchasingAircraft("vandal"));
    EXPECT_TRUE(game.caches.Aircrafts().IsOwned("vandal"));
}

TEST_F(Requests, ARefillTakesTheCurrencyThatWasChecked) {
    // The first price is 1 more than the 100 hard at hand and fails before anything is sent. The
    // second leaves 1000 - 400 = 600 soft. The third is too dear in soft currency, so it takes 30
    // hard and leaves 70.
    for (const PurchaseInfo& price : {PurchaseInfo{.Hard = 101}, {.Soft = 400}, {.Soft = 5000, .Hard = 30}}) {
        config.energyData->Load({.MaxCharges = 4, .RefillPurchaseInfo = price});
        ask.Energy().BuyRefill(succeeded, failed);
    }

    EXPECT_THAT(heard, ElementsAre("AV-CURR-000"));
    EXPECT_EQ(server->sent.size(), 2u);
    EXPECT_EQ(player.SoftCurrency(), 600);
    EXPECT_EQ(player.HardCurrency(), 70);
    // The server has answered neither request, so the charges are filled as soon as the refill is
    // sent.
    EXPECT_EQ(game.caches.Energy().Charges(), 4);
}

TEST_F(Requests, AMatchResultIsOneChangeAndOneMessage) {
    // Added after the fixture has set up the player, so it hears only the match. The XP, both
    // currencies and the win must arrive as one change, or "changed" would appear several times.
    player.cacheChanged.Add(this, [this](auto&) { heard.push_back("changed"); });
    ask.Match().EndMatch(true, false, 10, 2, 3);

    EXPECT_THAT(heard, ElementsAre("changed"));
    // The result's id is new each time, so only its form is checked: 36 characters, hexadecimal
    // digits and hyphens.
    EXPECT_THAT(server->sent.back().body,
                testing::MatchesRegex(R"(\{"hasWon":true,"privateId":"p1","xpGain":10,"hardCurrencyGain":2,)"
                                      R"("softCurrencyGain":3,"resultId":"[0-9a-f-]{36}"\})"));
}

/// What the file of kept results holds, as "id answered scored" for each.
std::vector<std::string> KeptIn(const std::filesystem::path& folder) {
    const KeptMatchResults kept(folder / KeptMatchResults::FileName);
    std::vector<std::string> lines;
    // The results are listed account by account, so those of "p1" come first even if one of "p2"
    // was kept between them.
    for (const char* account : {"p1", "p2"}) {
        for (const KeptMatchResult& result : kept.Of(account)) {
            // The XP gain tells the results apart here, since the tests give each one a different
            // value.
            lines.push_back(
                fmt::format("{} {} {} {}", account, result.result.xpGain, result.isAnswered, result.isScoreSent));
        }
    }
    return lines;
}

TEST_F(Requests, AMatchResultIsKeptUntilTheServerHasAnsweredIt) {
    Platform::ClientSettings::Current().leaderboard.port = static_cast<uint16_t>(FreePort());  // out of reach
    ask.Match().EndMatch(true, false, 1, 0, 0, succeeded, failed);
    EXPECT_THAT(KeptIn(folder.Path()), ElementsAre("p1 1 false false")) << "kept before it is sent";
    server->Reply();
    ask.Match().EndMatch(true, false, 2, 0, 0, succeeded, failed);
    // This refusal counts as an answer, as a normal reply does, and the result is marked. After
    // "AV-500" or a lost connection it stays unanswered and can be sent again.
    server->Refuse({"AV-409"});
    ask.Match().EndMatch(true, false, 3, 0, 0, succeeded, failed);
    server->Refuse({"AV-500"});
    ask.Match().EndMatch(true, false, 4, 0, 0, succeeded, failed);
    game.client.Destroy();  // as a restart does, which fails what is under way
    ASSERT_TRUE(WaitUntil([&] { return heard.size() == 4; }));

    EXPECT_THAT(heard, ElementsAre("ok", "AV-409", "AV-500", Velora::InternalErrorCode));
    EXPECT_THAT(KeptIn(folder.Path()),
                ElementsAre("p1 1 true false", "p1 2 true false", "p1 3 false false", "p1 4 false false"));
    // 1 + 2 + 3 + 4: the player is credited locally whatever the server says.
    EXPECT_EQ(player.XP(), 10);
}

TEST_F(Requests, AfterALoginOnlyThatAccountsUnansweredResultsAreSentAndThoseCountedNowChangeTheCaches) {
    Platform::ClientSettings::Current().leaderboard.port = static_cast<uint16_t>(FreePort());
    // Only the result with 99 XP can pass the limit of 50, so the 5 hard and the refilled energy
    // show that it was credited.
    config.rankData->Load({{.Id = "1", .XpNeeded = 0}, {.Id = "2", .XpNeeded = 50, .HardCurrencyReward = 5}});
    config.energyData->Load({.MaxCharges = 4});
    {
        KeptMatchResults kept(folder.Path() / KeptMatchResults::FileName);
        // "a" is marked answered below and "b" belongs to another account, which leaves "c", "d"
        // and "e" to be sent, in that order.
        for (const auto& [account, xp, id] :
             {std::tuple("p1", 1, "a"), {"p2", 2, "b"}, {"p1", 99, "c"}, {"p1", 4, "d"}, {"p1", 5, "e"}}) {
            kept.Keep({.hasWon = true, .privateId = account, .xpGain = xp, .softCurrencyGain = 7, .resultId = id});
        }
        kept.MarkAnswered("a");
    }

    // A login reads the file anew.
    ClientStack next(config, ticks, 3250, server);
    next.caches.Player().SetPlayerId("p1");
    // Starts from empty so that a refill to the maximum of 4 can be seen.
    next.caches.Energy().SetCharges(0);
    next.client.Connect();
    server->Accept();
    const Task<> sending = next.requestors.Match().SendKeptResults();
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_THAT(server->sent.back().body, testing::HasSubstr(R"("resultId":"c")"));
    server->Reply();  // counted now: a promotion
    ASSERT_TRUE(WaitForRequests(2));
    server->Refuse({"AV-409"});  // counted already, its reply lost
    ASSERT_TRUE(WaitForRequests(3));
    server->Refuse({"AV-503"});  // no answer: it waits for the next login
    ASSERT_TRUE(WaitUntil([&] { return sending.IsDone(); }));

    const MetagamePlayerCache& after = next.caches.Player();
    // Everything here comes from "c". Crediting "d" as well, which the server had counted before,
    // would give 103 XP, 14 soft and 2 wins.
    EXPECT_THAT(std::tuple(after.XP(), after.HardCurrency(), after.SoftCurrency(), after.Wins()),
                testing::FieldsAre(99, 5, 7, 1));
    EXPECT_EQ(next.caches.Energy().Charges(), 4);
    // "d" is marked answered although it changed no cache, so it will not be sent again; "e" and
    // the other account's result keep waiting.
    EXPECT_THAT(KeptIn(folder.Path()), ElementsAre("p1 1 true false", "p1 99 true false", "p1 4 true false",
                                                   "p1 5 false false", "p2 2 false false"));
    EXPECT_EQ(server->sent.size(), 3u);
}

// The requestors of a session that has just ended may still answer while the next one's are there.
TEST_F(Requests, TwoSessionsKeepTheirResultsInOneFile) {
    const std::filesystem::path file = folder.Path() / KeptMatchResults::FileName;
    // Both are opened before either writes, so neither has loaded the other's result. A change
    // written from what one object remembers would erase "a", or fail to find "b" when it is
    // marked.
    KeptMatchResults ended(file), next(file);
    ended.Keep({.privateId = "p1", .xpGain = 1, .resultId = "a"});
    next.Keep({.privateId = "p1", .xpGain = 2, .resultId = "b"});
    ended.MarkAnswered("b");
    EXPECT_THAT(KeptIn(folder.Path()), ElementsAre("p1 1 false false", "p1 2 true false"));
}

TEST_F(Requests, ADamagedFileOfResultsIsSetAside) {
    // Well-formed JSON of the wrong shape: a number where a result should be. The old content is
    // kept under another name, and the client goes on with an empty list.
    Engine::Files::WriteAtomically(folder.Path() / KeptMatchResults::FileName, R"({"results": [{"result": 5}]})");
    const KeptMatchResults kept(folder.Path() / KeptMatchResults::FileName);
    EXPECT_EQ(log.TakeErrors("is set aside"), 1u);
    EXPECT_TRUE(kept.Of("p1").empty());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "match-results.json.damaged"));
}

TEST_F(Requests, OnlyTheFirstPushOfALiveSearchCounts) {
    ask.Matchmaking().FindMatch();
    // The refusal ends the search, so the push that follows belongs to none and is ignored.
    server->Refuse({"AV-ENRG-000"});
    server->Push(Routes::MatchFound, Room);

    ask.Matchmaking().FindMatch();
    server->Reply();
    ask.Matchmaking().CancelMatch();
    // Answers the cancellation; the reply before it accepted the search. A room pushed after this
    // comes too late.
    server->Reply();
    server->Push(Routes::MatchFound, Room);
    EXPECT_TRUE(heard.empty());

    ask.Matchmaking().FindMatch();
    server->Reply();
    // The timeout uses up the search, so the room pushed next is not reported.
    server->Push(Routes::MatchTimeout, "{}");
    server->Push(Routes::MatchFound, Room);
    EXPECT_THAT(heard, ElementsAre("timeout"));
}

TEST_F(Requests, ASearchAfterALostConnectionReportsItsMatchOnce) {
    ask.Matchmaking().FindMatch();
    server->Reply();
    server->Close();
    game.client.Reconnect();
    server->Accept();

    // The first search was accepted but never got its push. If it were still listening after the
    // reconnection, the single push would be reported twice.
    ask.Matchmaking().FindMatch();
    server->Reply();
    server->Push(Routes::MatchFound, Room);
    EXPECT_THAT(heard, ElementsAre("h"));
}

}  // namespace
}  // namespace Testing

/*
 * Runs the client's own requestors and caches against a backend started for the test, once per
 * serializer, and checks that the server has stored what the caches predicted. Start brings up the
 * backend, points the client settings at it and launches a client. Launching connects, logs in,
 * fetches the configuration and sends kept match results. Tests then make requests, apply to the
 * caches what a request leaves to the caller, and launch again to compare. Credentials,
 * configuration and kept results lie in the fixture's folder, so they outlast a client and link
 * one launch to the next.
 */
#include <sys/stat.h>

#include "engine/core/files.h"
#include "metagame/ranking/ranking_client.h"
#include "platform/client_settings.h"
#include "services/clock/app_date_time.h"
#include "tests/metagame/metagame_fixture.h"
#include "tests/support/local_backend.h"
#include "tests/support/wire/game_connection.h"

namespace Testing {
namespace {

using testing::ElementsAre;

/// Everything in the caches but the instants, which the two sides read off their own clocks.
std::string Describe(const MetagameCacheCollection& caches) {
    // The texts are compared whole, so a field of the caches counts in these tests once it is
    // written here. Aircraft and deliveries are written in the order in which the caches hold
    // them, so a difference in order shows as well.
    const MetagamePlayerCache& player = caches.Player();
    std::string text =
        fmt::format("{} {} ({} changes) {}\nxp {} hard {} soft {} wins {} losses {}\n{}\n", player.PlayerId(),
                    player.Name(), player.NameChanges(), player.CountryCode(), player.XP(), player.HardCurrency(),
                    player.SoftCurrency(), player.Wins(), player.Losses(), Json::ToText(player.Onboarding()));
    text += fmt::format("fuel {} recharging {}\n", caches.Energy().Charges(),
                        caches.Energy().FreeRechargeStartedAt() != MetagameEnergyCache::NotRecharging);
    for (const MetagameAircraft& owned : caches.Aircrafts().OwnedAircrafts()) {
        text += fmt::format("{} {} {} {}\n", owned.Id, owned.AircraftId, owned.Selected, owned.UpgradesToString());
    }
    for (const auto& [id, delivery] : caches.PendingDeliveries().PendingDeliveries()) {
        text += fmt::format("{} in {} s {}\n", id, delivery.DeliveryTimeInSeconds, delivery.IsClaimable);
    }
    return text;
}

/// The real client against the real backend, in the serializer that the parameter names.
class EndToEnd : public MetagameTest, public testing::WithParamInterface<const char*> {
protected:
    // The test's parameter decides the serializer, whatever the options say. The settings have to
    // be loaded before the launch, because Connect takes the port from them.
    void Start(BackendOptions options = {}) {
        options.serializer = GetParam();
        backend.emplace(options);
        Platform::ClientSettings::Current() = Platform::ClientSettings::Load(backend->SettingsFile());
        game = Launch();
    }

    // Waits for the first notice but does not log in, so a test can examine a login that is
    // refused. Each call makes a new stack, with empty caches but the fixture's shared
    // configuration and ticks.
    std::unique_ptr<ClientStack> Connect() {
        // The backend that the settings name, as in the game.
        auto stack = std::make_unique<ClientStack>(config, ticks, Platform::ClientSettings::Current().gameServer.port);
        stack->client.Connect();
        EXPECT_TRUE(WaitUntil([&] { return !stack->notices.empty(); }));
        return stack;
    }

    // Saved credentials lead to a login and their absence to a new account, so a test picks the
    // account by what it leaves in the folder. A failed login throws, since nothing after it could
    // work without an account.
    std::unique_ptr<ClientStack> Launch() {
        auto stack = Connect();
        auto& authentication = stack->requestors.Authentication();
        const auto [account, error] =
            Await(stack->requestors.HasLocalAuthData() ? authentication.Authenticate() : authentication.Create());
        if (error) throw std::runtime_error(error->Code + " " + error->Msg);
        EXPECT_FALSE(Await(stack->requestors.Configuration().GetConfigs(account->Id, account->SecurityToken)));
        Await(stack->requestors.Match().SendKeptResults());  // as the start-up does, before the hangar
        return stack;
    }

    /// Runs a requestor's operation to its answer, and returns "ok" or the error code.
    template <class Requestor, class Operation, class... Args>
    static std::string Ask(Requestor& requestor, Operation operation, const Args&... args) {
        // Both callbacks hold copies of the same promise, and whichever is called resolves it. The
        // contents of a successful answer are dropped, so tests look for its effects in the
        // caches.
        const Promise<std::string> answer;
        (requestor.*operation)(
            args..., [answer](const auto&...) { answer.Resolve("ok"); },
            [answer](const std::string& code, const ErrorMetadata&) { answer.Resolve(code); });
        return Await(answer.GetTask());
    }

    /// Starts the game anew, and expects the server to say what the old caches had predicted.
    void ExpectServerAgrees(const char* moment) {
        // Taken before the reset, because the caches go with their stack.
        const std::string predicted = Describe(game->caches);
        // The old client has to be gone before the next one logs in. Assigning the result of
        // Launch directly would keep both connected for a while, and a second login kicks the
        // first.
        game.reset();
        game = Launch();
        EXPECT_EQ(Describe(game->caches), predicted) << moment;
    }

    // Buys on the server, then enters the delivery into the caches by hand, so that there is a
    // prediction to compare. The id must name an upgrade in the configuration, as in
    // vandal:wings:2, because the lookup is dereferenced unchecked.
    void BuyUpgrade(const std::string& id) {
        EXPECT_EQ(Ask(Requestors().Purchase(), &MetagamePurchaseRequestor::PurchaseAircraftUpgrade, id), "ok");
        const auto* upgrade = config.Aircrafts().FindUpgrade(*AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(id));
        game->caches.PendingDeliveries().AddPendingDelivery(
            MetagamePendingDelivery::Starting(id, upgrade->PurchaseInfo.DeliverTime, Orlo::AppDateTime::UtcNow()));
    }

    MatchFoundResponse FindMatch() {
        const Promise<MatchFoundResponse> found;
        // Ends the subscription with this function, so a later search does not call back into a
        // finished one.
        const Scope searching;
        // Subscribed before the request is sent, or a match found quickly could be missed.
        Requestors().Matchmaking().OnMatchFindSuccess.Add(searching,
                                                          [found](const auto& match) { found.Resolve(match); });
        EXPECT_EQ(Ask(Requestors().Matchmaking(), &MetagameMatchmakingRequestor::FindMatch), "ok");
        const MatchFoundResponse match = Await(found.GetTask());
        // The server charges the fuel itself; the caches have to be told.
        game->caches.Energy().ConsumePvPEnergy();
        return match;
    }

    /// A match whose result cannot reach the backend, which is killed before its end; then the game quits. Gives what
    /// the game's caches said at the end.
    std::string EndAMatchWhileTheBackendIsDown() {
        FindMatch();
        // Killed after the match is found and before its end, so the server knows of the match but
        // not of its result. The request below is not awaited, as no answer can come.
        backend->Kill();
        Requestors().Match().EndMatch(true, false, 30, 0, 40);
        // The stack is kept and not destroyed, because a test may still read the caches of the
        // game that quit.
        ended = std::move(game);
        // Closes the connection for good, so the old game takes no part when the backend comes
        // back.
        ended->client.Destroy();
        return Describe(ended->caches);
    }

    // Leaves out fuel, aircraft and deliveries, for comparisons in which another device has
    // meanwhile used the account.
    static std::string Balances(const ClientStack& stack) {
        const MetagamePlayerCache& player = stack.caches.Player();
        return fmt::format("xp {} hard {} soft {} wins {} losses {}", player.XP(), player.HardCurrency(),
                           player.SoftCurrency(), player.Wins(), player.Losses());
    }

    std::vector<KeptMatchResult> KeptResultsOf(const std::string& account) const {
        // Opens the file anew at each call and so reports what is on disk, not what a running
        // client has in memory.
        return KeptMatchResults(folder.Path() / KeptMatchResults::FileName).Of(account);
    }

    /// Whether today's leaderboard gives the player the experience that the caches have.
    bool LeaderboardAgrees() {
        // Name, rank and score must all match. The rank is fixed at 1, so this holds while the
        // player leads the board, as the one player with experience does.
        return std::ranges::count(Await(RankingClient::GetTop()), Member{Player().Name(), 1, int32_t(Player().XP())});
    }

    MetagameRequestorCollection& Requestors() { return game->requestors; }
    MetagamePlayerCache& Player() { return game->caches.Player(); }

    // Declared first and so destroyed last: the clients below go before the backend that they are
    // connected to.
    std::optional<LocalBackend> backend;
    std::unique_ptr<ClientStack> game;
    std::unique_ptr<ClientStack> ended;  ///< the run of the game that has quit
};

// The parameter itself becomes the end of the test's name, so a failure shows which serializer it
// happened in.
INSTANTIATE_TEST_SUITE_P(, EndToEnd, testing::Values("protobuf", "json"), [](const auto& info) { return info.param; });

TEST_P(EndToEnd, TheConfigurationIsDownloadedOnlyWhenItHasChanged) {
    const auto storedCopy = [&] {
        // Inode and modification time together identify the stored file: replacing it changes the
        // first, and writing into it changes the second.
        struct stat file {};
        EXPECT_EQ(stat((folder.Path() / "aerovant").c_str(), &file), 0);
        return std::tuple(file.st_ino, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
    };

    Start({.tuning = R"({"energy": {"MaxCharges": 9}})"});
    // A new player starts with a full tank, so the charges show that the backend's tuning has
    // arrived.
    EXPECT_EQ(game->caches.Energy().Charges(), 9);
    EXPECT_EQ(Player().CountryCode(), "PT");
    const auto firstCopy = storedCopy();

    // Empties the configuration in memory. The 9 found after the launch must then have been read
    // again, and the untouched file shows that it was not downloaded.
    config.energyData->Load({});
    game = Launch();
    EXPECT_EQ(config.Energy().MaxCharges(), 9);
    EXPECT_EQ(storedCopy(), firstCopy);

    // The options take effect at a restart. The maximum of 7 then shows that a changed
    // configuration does replace the stored one.
    backend->options.tuning = R"({"energy": {"MaxCharges": 7}})";
    backend->Restart();
    game = Launch();
    EXPECT_EQ(config.Energy().MaxCharges(), 7);
}

TEST_P(EndToEnd, ProfileChangesLast) {
    Start();
    using Profile = MetagamePlayerRequestor;
    // The price is read from the configuration that the client received, because the purchase
    // below passes it along.
    const int64_t renaming = config.Purchasables().GetProductById("name.change")->Price.Hard;
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::ChangeName, "Zoë Ace"), "ok");
    // This name is refused, and the refusal must leave no trace in the caches, or the comparison
    // below would differ.
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::ChangeName, "x"), "AV-400");
    EXPECT_EQ(Ask(Requestors().Purchase(), &MetagamePurchaseRequestor::PurchaseNameChange, "Skylark", renaming), "ok");
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::ChangeFlag, "JP"), "ok");
    // Two steps are completed, so that the comparison covers a list and not just a single entry.
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::CompleteOnboardingStep, "welcome"), "ok");
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::CompleteOnboardingStep, "hangar"), "ok");

    ExpectServerAgrees("after the changes");
    EXPECT_EQ(Player().Name(), "Skylark");
}

TEST_P(EndToEnd, AircraftAndUpgradesLast) {
    // A skip that costs 1 for as long as the test can take, and a delivery that is due at once.
    Start({.tuning = R"({"new_player": {"SoftCurrency": 50000},
        "skip_delivery_costs": [{"TimeSec": 0, "CostSeconds": 0.0001}],
        "aircrafts": {"vandal": {"Upgrades": {
            "wings": [{"Level": 1}, {"Level": 2, "PurchaseInfo": {"Soft": 70, "Hard": 3, "DeliverTime": 9000}}],
            "turbo": [{"Level": 1}, {"Level": 2, "PurchaseInfo": {"Soft": 90}}]}}}})"});
    using Shop = MetagamePurchaseRequestor;
    EXPECT_EQ(Ask(Requestors().Purchase(), &Shop::PurchaseAircraft, "vandal"), "ok");
    EXPECT_EQ(Ask(Requestors().Aircraft(), &MetagameAircraftRequestor::SelectAircraft, "vandal"), "ok");
    BuyUpgrade("vandal:wings:2");
    // Remembered here because Describe leaves instants out and the relaunch replaces the caches.
    const DateTime due = game->caches.PendingDeliveries().GetAircraftPendingDelivery("vandal")->ReadyAt;
    ExpectServerAgrees("with a part on its way");
    // One instant was worked out by the client and the other comes from the server, so they may
    // differ by the time between the two readings. A minute is ample for that and tiny beside the
    // 9000 s of the delivery.
    EXPECT_NEAR(ToSeconds(game->caches.PendingDeliveries().GetAircraftPendingDelivery("vandal")->ReadyAt - due), 0, 60);

    // 9000 s at 0.0001 are 0.9, which is charged as 1. The price goes with the request and must
    // match the server's, which is why it may not change while the test runs.
    EXPECT_EQ(Ask(Requestors().Purchase(), &Shop::PurchaseAircraftUpgradeSkipDeliveryTime, "vandal:wings:2", 1), "ok");
    // Requests leave the pending delivery in the caches, so it is removed here, as it is after the
    // claim below.
    game->caches.PendingDeliveries().RemovePendingDelivery("vandal:wings:2");
    BuyUpgrade("vandal:turbo:2");
    // This upgrade names no delivery time and is due at once, so it can be claimed without waiting
    // or paying.
    EXPECT_EQ(Ask(Requestors().Delivery(), &MetagameDeliveryRequestor::ClaimAircraftUpgrade, "vandal:turbo:2"), "ok");
    game->caches.PendingDeliveries().RemovePendingDelivery("vandal:turbo:2");

    ExpectServerAgrees("with both parts fitted");
    EXPECT_EQ(game->caches.Aircrafts().SelectedAircraft()->UpgradesToString(),
              "cockpit:1|fuselage:1|weapons:1|wings:2|turbo:2");
}

TEST_P(EndToEnd, MatchesCostFuelAndPayWhatTheClientExpects) {
    // A long recharge keeps a charge from coming back in mid-test, which would change the fuel
    // being compared.
    Start({.tuning = R"({"energy": {"FreeRechargeDurationSeconds": 9000}})", .maxRooms = 3});
    using Match = MetagameMatchRequestor;
    const MatchFoundResponse match = FindMatch();
    // The index in the answer has to point at this player's own entry.
    EXPECT_EQ(match.Players.at(match.PlayerIndex).Name, Player().Name());
    EXPECT_EQ(Ask(Requestors().Match(), &Match::InstantRespawn), "ok");
    // The respawn request does not touch the balance in the caches, so its price is taken off by
    // hand to match what the server charges.
    Player().AddHardCurrency(-config.Purchasables().GetProductById("instant.respawn")->Price.Hard);
    EXPECT_EQ(Ask(Requestors().Match(), &Match::EndMatch, false, false, 10, 0, 200), "ok");
    ExpectServerAgrees("after a loss");

    EXPECT_EQ(Ask(Requestors().Energy(), &MetagameEnergyRequestor::BuyRefill), "ok");
    ExpectServerAgrees("after a refill");

    FindMatch();
    // This much experience passes several ranks in one go. Client and server must then agree on
    // which of them pays; a difference would show in the balances.
    const int threeRanksUp = config.Ranks().Ranks().at(3).XpNeeded;
    EXPECT_EQ(Ask(Requestors().Match(), &Match::EndMatch, true, true, threeRanksUp, 0, 200), "ok");
    ExpectServerAgrees("after a promotion");
    // One loss and one win, counted across the launches in between.
    EXPECT_EQ(Player().TotalBattles(), 2);
}

TEST_P(EndToEnd, AResultKeptThroughARestartOfTheGameCountsAfterTheNextLogin) {
    Start();
    const std::string predicted = EndAMatchWhileTheBackendIsDown();
    // The restarted backend must still know the account and the open match, or the kept result
    // would have nothing to count towards.
    backend->Restart();
    // The launch sends the kept result after the login, so the caches should end up where the old
    // game had left them.
    game = Launch();
    EXPECT_EQ(Describe(game->caches), predicted);
    EXPECT_TRUE(LeaderboardAgrees());
    // A result that has been counted is struck from the file, or it would be sent again at the
    // next start.
    EXPECT_TRUE(KeptResultsOf(Player().PlayerId()).empty());
    // One more launch shows that the result is not counted a second time.
    ExpectServerAgrees("once it has counted");
}

TEST_P(EndToEnd, AResultWhoseReplyWasLostCountsOnce) {
    Start();
    EndAMatchWhileTheBackendIsDown();
    // Only the balances are compared, because the other device's search below may change the fuel.
    const std::string balances = Balances(*ended);
    backend->Restart();

    // The game's sending arrived, and only the reply was lost. Then the player's other device found a match, which
    // awaits a result of its own.
    const auto account = Json::Parse<Brakken::Authentication::Player>(*Files::Read(folder.Path() / "auth.json"));
    const std::vector<KeptMatchResult> kept = KeptResultsOf(account.Id);
    // The entry is read below, so the test cannot go on without it.
    ASSERT_EQ(kept.size(), 1u);
    GameConnection otherDevice(backend->Port());
    otherDevice.LogIn({account.Id, account.SecurityToken});
    // Sends the very result that the client has kept, so the server has counted it before the
    // client tries.
    EXPECT_EQ(otherDevice.Ask(protos::Routes::EndMatch, Json::ToText(kept[0].result)).error, "");
    EXPECT_EQ(otherDevice.Ask(protos::Routes::FindMatch).error, "");
    // Waits until the match is really there. From now on, a resent result could be mistaken for
    // the result of this newer match.
    EXPECT_EQ(otherDevice.Socket().Receive().value().route, protos::Routes::MatchFound);

    // The launch sends the kept result for the second time. The server has to accept it without
    // counting it, and the client then drops it.
    game = Launch();
    EXPECT_EQ(Balances(*game), balances);
    EXPECT_TRUE(LeaderboardAgrees());
    EXPECT_TRUE(KeptResultsOf(account.Id).empty());
}

TEST_P(EndToEnd, AKeptResultIsNotSentToAnotherBackendsAccount) {
    Start();
    const std::string predicted = EndAMatchWhileTheBackendIsDown();
    const std::filesystem::path credentials = folder.Path() / "auth.json", firstAccount = folder.Path() / "first.json";
    // Read before the file is moved, to look up the first account's results once another account
    // is in use.
    const std::string firstId = Json::Parse<Brakken::Authentication::Player>(*Files::Read(credentials)).Id;

    LocalBackend other({.serializer = GetParam()});
    Platform::ClientSettings::Current() = Platform::ClientSettings::Load(other.SettingsFile());
    // With the credentials out of the way, the launch creates a new account on the second backend.
    std::filesystem::rename(credentials, firstAccount);
    game = Launch();
    // No experience and no battles: the first account's win has not been credited to this one.
    EXPECT_EQ(Player().XP(), 0);
    EXPECT_EQ(Player().TotalBattles(), 0);
    ExpectServerAgrees("on another backend");
    // The result still waits for its own account, even after two launches under another.
    EXPECT_EQ(KeptResultsOf(firstId).size(), 1u);

    // The client of the second backend goes first, before credentials and settings are changed
    // under it.
    game.reset();
    // Puts the first account back in place of the second one's credentials; renaming replaces the
    // file that is there.
    std::filesystem::rename(firstAccount, credentials);
    Platform::ClientSettings::Current() = Platform::ClientSettings::Load(backend->SettingsFile());
    backend->Restart();
    game = Launch();
    // Back with its own account and backend, the kept result is sent and counts as predicted.
    EXPECT_EQ(Describe(game->caches), predicted);
}

TEST_P(EndToEnd, ASearchThatIsCancelledOrTimesOutCostsNothing) {
    // A match needs two players and there is just one, so the search stays open until it is
    // cancelled.
    Start({.matchSize = 2, .maxRooms = 0});
    EXPECT_EQ(Ask(Requestors().Matchmaking(), &MetagameMatchmakingRequestor::FindMatch), "ok");
    EXPECT_EQ(Ask(Requestors().Matchmaking(), &MetagameMatchmakingRequestor::CancelMatch), "ok");

    // One player is now enough for a match, but there are still no rooms, and the wait for one is
    // zero. The next search therefore fails by itself.
    backend->options.matchSize = 1;
    backend->options.roomWaitMs = 0;
    backend->Restart();
    // No fuel was taken from the caches, so the relaunch shows that the server took none either.
    ExpectServerAgrees("after the cancellation");

    const Promise<> timedOut;
    // Subscribed before the search starts, because the failure can follow at once.
    Requestors().Matchmaking().OnMatchFindFail.Add(this, [timedOut](const auto&...) { timedOut.Resolve(); });
    Requestors().Matchmaking().FindMatch();
    Await(timedOut.GetTask());
    ExpectServerAgrees("after the time-out");
}

TEST_P(EndToEnd, DevelopmentRoutesLast) {
    // Adds a product with no items, to show that a purchase which gives nothing still succeeds.
    Start({.tuning = R"({"purchasables": {"DirectPurchases": {"free": {"Items": []}}}})", .developmentRoutes = true});
    using Profile = MetagamePlayerRequestor;
    // Five thousand million does not fit in 32 bits, so the amount has to stay 64 bits wide
    // through the request, the server and the next login.
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::ChangeXP, 5'000'000'000), "ok");
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::ChangeHardCurrency, 11), "ok");
    // A change of zero is accepted like any other.
    EXPECT_EQ(Ask(Requestors().Player(), &Profile::ChangeSoftCurrency, 0), "ok");
    EXPECT_EQ(Ask(Requestors().Purchase(), &MetagamePurchaseRequestor::FakeIap, "coins.2000"), "ok");
    EXPECT_EQ(Ask(Requestors().Purchase(), &MetagamePurchaseRequestor::DirectPurchase, "free"), "ok");
    EXPECT_EQ(Ask(Requestors().Delivery(), &MetagameDeliveryRequestor::ApplyAllUpgrades), "ok");
    ExpectServerAgrees("after the gifts");

    EXPECT_EQ(Ask(Requestors().Aircraft(), &MetagameAircraftRequestor::UnlockAllAircrafts), "ok");
    // The unlocking is checked apart from the gifts, by its count alone: a fresh login must own as
    // many aircraft as the configuration has. The temporary client lives until the end of this
    // statement.
    EXPECT_EQ(Launch()->caches.Aircrafts().OwnedAircrafts().size(), config.Aircrafts().Aircrafts().size());
}

TEST_P(EndToEnd, AKickedClientCanComeBack) {
    Start();
    // Logs in with the same saved credentials while the first client is still connected, which
    // gets the first one kicked.
    const auto second = Launch();
    // Changed by the second client, so the first cannot know of it until it logs in again.
    EXPECT_EQ(Ask(second->requestors.Player(), &MetagamePlayerRequestor::ChangeFlag, "KE"), "ok");
    ASSERT_TRUE(WaitUntil([&] { return game->notices.size() == 2; }));

    // Reconnecting restores the connection but not the login, so the client has to authenticate
    // again before it can go on.
    game->client.Reconnect();
    ASSERT_TRUE(WaitUntil([&] { return game->notices.size() == 3; }));
    EXPECT_FALSE(Await(Requestors().Authentication().Authenticate()).error);
    EXPECT_THAT(game->notices, ElementsAre("connected", "kicked", "reconnected"));
    // The renewed login has brought the other client's change into the caches of the first.
    EXPECT_EQ(Player().CountryCode(), "KE");
}

TEST_P(EndToEnd, MaintenanceRefusesTheLogin) {
    Start();
    backend->options.maintenance = true;
    // Maintenance begins with the restart, which also cuts off the client that is running.
    backend->Restart();

    ASSERT_TRUE(WaitUntil([&] { return game->notices.back() == "disconnected"; }));
    // Uses Connect and not Launch, which would throw on the refusal. The connection itself is
    // accepted, and the login is answered with the error.
    EXPECT_EQ(Await(Connect()->requestors.Authentication().Authenticate()).error.value().Code, "AV-503");
}

}  // namespace
}  // namespace Testing

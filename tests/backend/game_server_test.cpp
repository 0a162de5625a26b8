/*
 * Starts a real backend process for each test and speaks to it over sockets, checking the error
 * codes it answers with and the account state that a fresh login returns. An empty error string
 * means success. Accounts outlive Restart, which also puts changed options into force, so tests
 * compare state across restarts with the same credentials. The later tests kill the backend, limit
 * its file size and send it damaged frames, and then check that acknowledged changes and other
 * accounts are intact.
 */
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>
#include <sys/resource.h>

#include "backend/crypto.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "metagame/protos/account/authenticate_args.pb.h"
#include "metagame/protos/configuration/get_configs_args.pb.h"
#include "metagame/protos/configuration/get_configs_response.pb.h"
#include "metagame/protos/requests/purchase_aircraft_upgrade.pb.h"
#include "metagame/protos/requests/update_onboarding.pb.h"
#include "tests/support/child_process.h"
#include "tests/support/local_backend.h"
#include "tests/support/wire/game_connection.h"

namespace Testing {
namespace {

namespace Routes = protos::Routes;

// Compares field by field through protobuf's MessageDifferencer and prints both messages, so a
// failure shows which values differ.
MATCHER_P(IsSameMessage, other, "") {
    *result_listener << arg.ShortDebugString() << " against " << other.ShortDebugString();
    return google::protobuf::util::MessageDifferencer::Equals(arg, other);
}

// An empty hash stands for a client that has no configuration yet.
protos::v1::GetConfigsArgs ConfigsArgs(const Credentials& credentials, const std::string& hash = "") {
    protos::v1::GetConfigsArgs args;
    args.set_id(credentials.id);
    args.set_security_token(credentials.token);
    args.add_configs()->set_name("aerovant");
    // Index 0 is the entry that add_configs has just appended, so the name has to be set first.
    args.mutable_configs(0)->set_hash(hash);
    return args;
}

// Level 2 gives "kestrel:wings:2". Wings start at level 1, so 2 is the first level that can be
// bought.
protos::PurchaseAircraftUpgradeArgs WingsAt(int level) {
    protos::PurchaseAircraftUpgradeArgs args;
    args.set_upgradeid(fmt::format("kestrel:wings:{}", level));
    return args;
}

TEST(GameServer, AConnectionActsOnlyOnTheAccountItLoggedInTo) {
    const LocalBackend backend;
    GameConnection ann(backend.Port()), bob(backend.Port()), stranger(backend.Port());
    const Credentials anns = ann.CreateAccount(), bobs = bob.CreateAccount();

    // The id exists and the token is valid, but they belong to different accounts.
    EXPECT_EQ(stranger.TryToLogIn({anns.id, bobs.token}), "AV-401");
    // The digest of a token must not pass for the token itself.
    EXPECT_EQ(stranger.TryToLogIn({anns.id, Backend::Crypto::Sha256(anns.token)}), "AV-401");
    // An id that looks like SQL is just an unknown id.
    EXPECT_EQ(stranger.TryToLogIn({"' OR 1=1 --", ""}), "AV-401");
    EXPECT_EQ(stranger.Ask(Routes::ChangeName, R"({"name": "Mallory"})").error, "AV-401");
    // Bob is logged in, so Ann's correct credentials inside the request get 403: the account of
    // the connection counts, not the one named in the body. His own id with a wrong token gets
    // 401.
    EXPECT_EQ(bob.Ask(Routes::GetConfigs, ConfigsArgs(anns)).error, "AV-403");
    EXPECT_EQ(bob.Ask(Routes::GetConfigs, ConfigsArgs({bobs.id, "wrong"})).error, "AV-401");

    EXPECT_EQ(bob.Ask(Routes::ChangeFlag, R"({"countryCode": "JP"})").error, "");
    // Bob's change must not show on Ann's account, which keeps the flag it had.
    EXPECT_EQ(ann.LogIn(anns).playerflagid(), "FR");
    EXPECT_EQ(bob.LogIn(bobs).playerflagid(), "JP");

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(backend.DataFolder() / "backend")) {
        stored += *Engine::Files::Read(file);
    }
    // Finding the id proves that the account's data is in the files read here; without that, the
    // missing token would prove nothing.
    EXPECT_NE(stored.find(anns.id), std::string::npos);
    EXPECT_EQ(stored.find(anns.token), std::string::npos);
}

TEST(GameServer, ASecondLoginKicksTheFirst) {
    const LocalBackend backend;
    GameConnection first(backend.Port()), second(backend.Port());
    // Logs in on the second connection to the account that the first one created and is still
    // using.
    second.LogIn(first.CreateAccount());

    // The first connection gets exactly one frame, the kick, and is then closed.
    EXPECT_EQ(first.Socket().Receive(), Frame{FrameKind::Kick});
    EXPECT_EQ(first.Socket().Receive(), std::nullopt);
    EXPECT_EQ(second.Ask(Routes::ChangeName, R"({"name": "Second"})").error, "");
}

TEST(GameServer, SendsTheConfigurationUntilTheHashMatches) {
    LocalBackend backend({.tuning = R"({"energy": {"MaxCharges": 77}})"});
    const Credentials credentials = GameConnection(backend.Port()).CreateAccount();
    // Opens a new connection on each call because the backend is restarted in between. Returns an
    // empty string when the server sends no updated configuration.
    const auto download = [&](const std::string& hash) {
        GameConnection game(backend.Port());
        game.LogIn(credentials);
        const auto reply = game.Get<protos::v1::GetConfigsResponse>(Routes::GetConfigs, ConfigsArgs(credentials, hash));
        return reply.updated_configs().empty() ? "" : reply.updated_configs(0).data();
    };

    const std::string text = download("");
    // The tuning sets only MaxCharges, yet ChargesPerMatch is there too: the tuning is merged into
    // the defaults and does not replace the whole section.
    EXPECT_THAT(text, testing::HasSubstr(R"("energy":{"MaxCharges":77,"ChargesPerMatch")"));
    backend.Restart();
    // The same tuning must give the same text after a restart, or clients would download it again
    // each time.
    EXPECT_EQ(download(Backend::Crypto::Sha1(text)), "");
    backend.options.tuning = "{}";
    backend.Restart();
    // The hash still belongs to the old text, so changed tuning has to be sent.
    EXPECT_NE(download(Backend::Crypto::Sha1(text)), "");
}

TEST(GameServer, SettingsSwitchMaintenanceUpdatesAndDevelopmentRoutes) {
    LocalBackend backend;
    GameConnection game(backend.Port());
    const Credentials credentials = game.CreateAccount();
    // Development routes are off by default, and each one has to be refused even for a player who
    // is logged in.
    for (const char* route : {Routes::ChangeXP, Routes::ChangeHardCurrency, Routes::ChangeSoftCurrency, Routes::FakeIap,
                              Routes::UnlockAllAircrafts, Routes::ApplyAllUpgrades}) {
        EXPECT_EQ(game.Ask(route).error, "AV-403") << route;
    }

    // Assigning the whole struct puts the options not named here back to their defaults. The
    // running backend sees none of it until Restart.
    backend.options = {.maintenance = true};
    backend.Restart();
    EXPECT_EQ(GameConnection(backend.Port()).TryToLogIn(credentials), "AV-503");

    backend.options = {.updateRequired = true, .developmentRoutes = true};
    backend.Restart();
    // Versions are compared as numbers: as text, "10000.0.0" would sort before "9998.99", yet it
    // is accepted below and the other is not. A version that is no number counts as too old.
    for (const char* version : {"1.0.0", "9998.99", "999", "new"}) {
        EXPECT_EQ(GameConnection(backend.Port(), version).TryToLogIn(credentials), "AV-426") << version;
    }
    GameConnection updated(backend.Port(), "10000.0.0");
    updated.LogIn(credentials);
    // Five billion does not fit in 32 bits, so this fails if the value is narrowed anywhere
    // between the request, the store and the reply.
    EXPECT_EQ(updated.Ask(Routes::ChangeXP, R"({"xp": 5000000000})").error, "");
    EXPECT_EQ(updated.LogIn(credentials).playerxp(), 5'000'000'000);
}

TEST(GameServer, ABadRequestGetsAnErrorAndChangesNothing) {
    // With no hard currency the paid name change must fail for lack of funds. Development routes
    // are on so that the currency cases fail on their bodies and not with 403.
    const LocalBackend backend({.tuning = R"({"new_player": {"HardCurrency": 0}})", .developmentRoutes = true});
    GameConnection game(backend.Port());
    const Credentials credentials = game.CreateAccount();
    const auto before = game.LogIn(credentials);

    protos::UpdateOnboardingArgs flood;
    for (int step = 0; step < 100; ++step) (*flood.mutable_onboarding())[std::to_string(step)] = 1;
    // Each case is a route, a body and the expected code. Among the bodies are a value of the
    // wrong type, 60,000 nested brackets, a missing field, the largest 64-bit integer and a map
    // with 100 entries.
    const std::array<std::string, 3> cases[] = {
        {"metagame.noHandler.nothing", "{}", "AV-404"},
        {Routes::ChangeName, R"({"name": 5})", "AV-400"},
        {Routes::ChangeName, std::string(60'000, '['), "AV-400"},
        {Routes::ChangeFlag, R"({"countryCode": "../x"})", "AV-400"},
        {Routes::ChangeSoftCurrency, "{}", "AV-400"},
        {Routes::ChangeHardCurrency, R"({"hardCurrency": 9223372036854775807})", "AV-400"},
        {Routes::SelectAircraft, "\x0A\x7F", "AV-400"},
        {Routes::UpdateOnboarding, game.Encode(flood), "AV-400"},
        {Routes::PurchaseNameChange, R"({"name": "Unpaid"})", "AV-CURR-000"},
    };
    for (const auto& [route, body, code] : cases) EXPECT_EQ(game.Ask(route, body).error, code) << route;
    // A login after all the refusals has to return the same account as before them, so no case may
    // apply even part of its change.
    EXPECT_THAT(game.LogIn(credentials), IsSameMessage(before));
}

TEST(GameServer, ClosesAConnectionThatBreaksTheProtocol) {
    const LocalBackend backend;
    const Frame handshake{.kind = FrameKind::Handshake, .body = "{}"};
    // In order: bytes that are no frame, a request before the handshake, a handshake whose body is
    // an array, a second handshake, a kick sent by the client, and the first nine bytes of a
    // request with a 70,000 byte body. The last must be refused on those nine bytes, as nothing
    // follows them.
    const std::string openings[] = {
        "GET / HTTP/1.1\r\n\r\n",
        Pack({FrameKind::Request, 1, Routes::CreateAccount}),
        Pack({.kind = FrameKind::Handshake, .body = "[]"}),
        Pack(handshake) + Pack(handshake),
        Pack(handshake) + Pack({FrameKind::Kick}),
        Pack(handshake) + Pack({FrameKind::Request, 1, Routes::CreateAccount, std::string(70'000, 'x')}).substr(0, 9),
    };
    for (const std::string& bytes : openings) {
        // The loop below ends only when the server closes the connection, so a server that kept it
        // open would not pass. Welcome is the only frame it may send before that.
        FrameSocket socket = FrameSocket::Connect(backend.Port());
        socket.SendBytes(bytes);
        while (const auto frame = socket.Receive()) EXPECT_EQ(frame->kind, FrameKind::Welcome);
    }
}

/// An account on a long ladder of cheap upgrades. Even steps buy a level and odd steps claim it, so the state tells
/// how many steps were applied.
class UpgradeStream : public testing::Test {
protected:
    // Enough for the longest test: four rounds of 900 steps are at most 3600 steps, or 1800
    // levels, and cost 12,600 coins.
    static constexpr int Levels = 2000;
    static constexpr int Coins = 1'000'000;

    static std::string Tuning() {
        // Delivery takes no time, so a claim can directly follow its purchase in the stream.
        const std::vector<std::string> ladder(Levels, R"({"PurchaseInfo": {"Soft": 7, "DeliverTime": 0}})");
        return fmt::format(R"({{"new_player": {{"SoftCurrency": {}}},
            "aircrafts": {{"kestrel": {{"Upgrades": {{"wings": [{}]}}}}}}}})",
                           Coins, fmt::join(ladder, ","));
    }

    // Works out the number of steps from the account. Wings at level 3 with one delivery pending
    // mean 2 levels fitted and 1 bought, so 2 * 2 + 1 = 5 steps and 21 coins spent. The coin check
    // catches a purchase that was stored only in part.
    int AppliedSteps(GameConnection& game) const {
        const auto state = game.LogIn(credentials);
        const int fitted = state.aircrafts(0).upgrades().at("wings") - 1;
        EXPECT_EQ(state.playersoftcurrency(), Coins - 7 * (fitted + state.pendingdeliveries_size()));
        return 2 * fitted + state.pendingdeliveries_size();
    }

    /// Sends the next steps in one go; the answers are left to the caller.
    static void SendSteps(GameConnection& game, int first, int count) {
        std::string stream;
        // Steps 0 and 1 buy and claim level 2, steps 2 and 3 level 3, and so on. Each step needs
        // the one before it, so the first step must be the number already applied.
        for (int step = first; step < first + count; ++step) {
            stream +=
                Pack({FrameKind::Request, 1, step % 2 ? Routes::ClaimAircraftUpgrade : Routes::PurchaseAircraftUpgrade,
                      game.Encode(WingsAt(2 + step / 2))});
        }
        game.Socket().SendBytes(stream);
    }

    LocalBackend backend{{.tuning = Tuning()}};
    // Declared after the backend because members are initialised in order and this one needs its
    // port.
    const Credentials credentials = GameConnection(backend.Port()).CreateAccount();
};

TEST_F(UpgradeStream, AKillLosesNothingAcknowledgedAndLeavesNothingHalfDone) {
    int acknowledged = 0;
    for (const int answersBeforeKill : {1, 8, 21, 40}) {
        GameConnection game(backend.Port());
        const int applied = AppliedSteps(game);
        // More steps than acknowledged are allowed, since the kill can fall between storing a step
        // and answering it. Fewer would mean a lost change.
        ASSERT_GE(applied, acknowledged);

        SendSteps(game, applied, 900);
        // Counts on from the steps already applied, so the number can be compared with the next
        // login. With 10 applied and 8 answers wanted, the kill comes at the eighth reply, when
        // the count is 17. The loop then takes the replies still under way until the connection
        // ends.
        for (acknowledged = applied; const auto answer = game.Socket().Receive(); ++acknowledged) {
            ASSERT_EQ(answer->kind, FrameKind::Reply);
            if (acknowledged + 1 == applied + answersBeforeKill) backend.Kill();
        }
        backend.Restart();
    }
    GameConnection game(backend.Port());
    EXPECT_GE(AppliedSteps(game), acknowledged);
}

TEST_F(UpgradeStream, AFullDiskRefusesChangesAndLosesNothingAcknowledged) {
    // No file may grow past this size, as on a disk that fills up, for the backend started now.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit. The hard limit stays, so the old value can be set again without
    // special rights.
    const rlimit full{512 * 1024, before.rlim_max};
    // By default this signal ends a process that writes past the limit. An ignored signal stays
    // ignored in a program started from here, so the backend sees a failed write instead, as on a
    // full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    backend.Restart();
    // The test process had the limit too and needs its own back at once; the running backend keeps
    // the one it started with.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);

    GameConnection game(backend.Port());
    game.LogIn(credentials);
    constexpr int Steps = 1500;
    SendSteps(game, 0, Steps);
    int acknowledged = 0, refused = 0;
    for (int answer = 0; answer < Steps; ++answer) {
        const auto frame = game.Socket().Receive();
        ASSERT_TRUE(frame) << "the backend went away after " << answer << " answers";
        // Until the first refusal the frame is compared with itself, so either kind passes. After
        // it only errors may come, since later steps build on the refused one.
        ASSERT_EQ(frame->kind, refused ? FrameKind::Error : frame->kind) << "a step after a refused one";
        (frame->kind == FrameKind::Reply ? acknowledged : refused) += 1;
    }
    EXPECT_GT(refused, 0) << "the disk never filled";
    EXPECT_THAT(backend.Process().Output(), testing::HasSubstr("failed: Cannot use"));

    // This start is without the limit, so the backend has to load what it wrote before the files
    // were full.
    backend.Restart();
    GameConnection after(backend.Port());
    EXPECT_GE(AppliedSteps(after), acknowledged);
    EXPECT_GT(acknowledged, 0);
}

// The parameter is the serializer's name, so the test runs once with protobuf and once with json.
class MutatedFrames : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(GameServer, MutatedFrames, testing::Values("protobuf", "json"));

TEST_P(MutatedFrames, LeaveTheServerWorkingAndOtherPlayersUntouched) {
    // With no rooms allowed, the FindMatch requests cannot start room processes.
    const LocalBackend backend({.serializer = GetParam(), .developmentRoutes = true, .maxRooms = 0});
    GameConnection bystander(backend.Port());
    const Credentials bystanders = bystander.CreateAccount();
    const auto before = bystander.LogIn(bystanders);
    const Credentials credentials = GameConnection(backend.Port()).CreateAccount();

    protos::account::AuthenticateArgs login;
    login.set_id(bystanders.id);
    // The bystander's id with another account's token: a server that checked only one of them
    // would let these frames into the bystander's account.
    login.set_securitytoken(credentials.token);
    protos::UpdateOnboardingArgs onboarding;
    (*onboarding.mutable_onboarding())["FirstBattleStep"] = 1;
    // The bystander's connection only encodes these bodies; the damaged frames go out on other
    // connections.
    const std::pair<std::string, std::string> requests[] = {
        {Routes::Authenticate, bystander.Encode(login)},
        {Routes::GetConfigs, bystander.Encode(ConfigsArgs(credentials, "0123"))},
        {Routes::UpdateOnboarding, bystander.Encode(onboarding)},
        {Routes::PurchaseAircraftUpgrade, bystander.Encode(WingsAt(2))},
        {Routes::PurchaseAircraftUpgradeSkipDeliveryTime, bystander.Encode(WingsAt(2))},
        {Routes::ChangeName, R"({"name":"Zoë\u0041"})"},
        {Routes::ChangeSoftCurrency, R"({"softCurrency":12345})"},
        {Routes::FindMatch, "{}"},
        {Routes::EndMatch, fmt::format(R"({{"hasWon":true,"privateId":"{}","xpGain":10}})", credentials.id)},
    };

    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(5);
    int errors = 0;
    for (int round = 0; round < 300; ++round) {
        // Each round needs a new connection, as a damaged frame may have made the server close the
        // last one.
        GameConnection game(backend.Port());
        game.LogIn(credentials);
        for (int count = 0; count < 10; ++count) {
            const auto& [route, body] = requests[random() % std::size(requests)];
            game.Socket().SendBytes(Mutated({FrameKind::Request, 1, route, body}, random));
        }
        for (const Frame& answer : game.Socket().Finish()) {
            EXPECT_THAT(answer.body, testing::Not(testing::HasSubstr("AV-500")));
            errors += answer.kind == FrameKind::Error;
        }
    }
    // Of 3000 frames more than 300 must get an error reply. Fewer would mean that most were
    // dropped as broken frames before any route saw them.
    EXPECT_GT(errors, 300) << "the frames did not reach the routes";
    EXPECT_THAT(bystander.LogIn(bystanders), IsSameMessage(before));
}

}  // namespace
}  // namespace Testing

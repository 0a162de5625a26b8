/*
 * Plays the server's side of account creation, login and configuration downloads, and checks what
 * the client then keeps on disk and in its caches. A test starts a request, waits until the
 * scripted server has received it, answers it and only then awaits the task; awaiting first would
 * leave the task without its answer. The files lie in the test's own folder, so a test can plant,
 * damage or read them between the steps.
 */
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "platform/base64.h"
#include "tests/metagame/scripted_server.h"

namespace Testing {
namespace {

namespace Base64 = Platform::Base64;
using testing::HasSubstr;

// Compared character for character with the file that the client writes. Its keys start with
// capitals, unlike those in the server's replies.
constexpr const char* StoredAccount = R"({"Id":"p1","SecurityToken":"t1"})";

class Login : public ScriptedSessionTest {
protected:
    std::optional<std::string> File(const std::string& name) { return Files::Read(folder.Path() / name); }
    void WriteFile(const std::string& name, std::string_view text) {
        Files::WriteAtomically(folder.Path() / name, text);
    }

    /// Answers a configuration request with these, and returns what the client had sent.
    std::string Download(const std::map<std::string, std::string>& configs) {
        std::vector<std::map<std::string, std::string>> entries;
        for (const auto& [name, data] : configs) entries.push_back({{"name", name}, {"data", Base64::Encode(data)}});

        // Counted first: the request may already be out when the call returns, if its body was quick to build.
        const size_t sentBefore = server->sent.size();
        const auto download = game.requestors.Configuration().GetConfigs("p1", "t1");
        EXPECT_TRUE(WaitForRequests(sentBefore + 1));
        server->Reply(R"({"updatedConfigs":)" + Json::ToText(entries) + "}");
        EXPECT_FALSE(Await(download));
        // The body was sent before the reply, so the hash in it describes the copy stored by an
        // earlier call, not the configurations given to this one.
        return server->sent.back().body;
    }
};

TEST_F(Login, ANewAccountIsKeptEvenIfItsStateDoesNotDecode) {
    const auto creation = game.requestors.Authentication().Create();
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_THAT(server->sent.back().body, HasSubstr(Base64::Encode("[]")));
    // The payload is Base64 of a JSON array whose entries are themselves JSON texts. The unknown
    // field makes the decoding fail, after the credentials have been read from the outer reply.
    // Doubled braces are literal ones to `fmt`.
    server->Reply(fmt::format(R"({{"id":"p1","securityToken":"t1","additionalPayload":"{}"}})",
                              Base64::Encode(R"(["{\"playerId\":\"p1\",\"unheardOf\":1}"])")));

    EXPECT_ANY_THROW(Await(creation));
    // The credentials are written although the state is rejected; otherwise the account made on
    // the server would be out of reach for this client.
    EXPECT_EQ(File("auth.json"), StoredAccount);
    EXPECT_EQ(game.caches.Player().PlayerId(), "");
}

// The files are read and written on a worker thread, but screens observe the caches, so those change on this one.
TEST_F(Login, TheStateArrivesOnTheMainThread) {
    // A set, so any number of notifications from one thread leaves one element; a change made on
    // the worker would add a second, and no notification at all would leave it empty.
    std::set<std::thread::id> threads;
    const auto note = [&](const auto&) { threads.insert(std::this_thread::get_id()); };
    game.caches.Player().cacheChanged.Add(this, note);
    game.caches.Energy().cacheChanged.Add(this, note);
    game.caches.PendingDeliveries().cacheChanged.Add(this, note);
    const std::string payload = Base64::Encode(R"(["{\"playerId\":\"p1\",\"playerEnergy\":{\"Charges\":3}}"])");

    const auto creation = game.requestors.Authentication().Create();
    ASSERT_TRUE(WaitForRequests(1));
    server->Reply(fmt::format(R"({{"id":"p1","securityToken":"t1","additionalPayload":"{}"}})", payload));
    EXPECT_FALSE(Await(creation).error);
    EXPECT_EQ(File("auth.json"), StoredAccount);

    const auto login = game.requestors.Authentication().Authenticate();
    ASSERT_TRUE(WaitForRequests(2));
    server->Reply(fmt::format(R"({{"additionalPayload":"{}"}})", payload));
    EXPECT_FALSE(Await(login).error);

    EXPECT_EQ(game.caches.Energy().Charges(), 3);
    EXPECT_THAT(threads, testing::ElementsAre(std::this_thread::get_id()));
}

TEST_F(Login, ARefusalLeavesTheStoredAccountAlone) {
    // Nothing is stored yet, so there is no account to log in with and the task throws. A refusal
    // by the server, below, instead comes back as an error in the result.
    EXPECT_ANY_THROW(Await(game.requestors.Authentication().Authenticate()));
    WriteFile("auth.json", StoredAccount);

    const auto creation = game.requestors.Authentication().Create();
    ASSERT_TRUE(WaitForRequests(1));
    server->Refuse({"AV-503"});
    EXPECT_EQ(Await(creation).error.value().Code, "AV-503");
    EXPECT_EQ(File("auth.json"), StoredAccount);
}

// Only damaged credentials may be given up for a new account: a file that cannot be read just now may be sound.
TEST_F(Login, StoredCredentialsAreToldDamagedOrOutOfReach) {
    const std::string file = (folder.Path() / "auth.json").string();
    const auto refusal = [&]() -> std::pair<bool, std::string> {
        const auto login = game.requestors.Authentication().Authenticate();
        // The wait stands outside the `try`, so only what the login itself threw is sorted here.
        // An exception of another type passes through and fails the test.
        EXPECT_TRUE(WaitUntil([&] { return login.IsDone(); }));
        try {
            login.Result();
        } catch (const Brakken::Authentication::UnreadableCredentials& unreadable) {
            return {unreadable.damaged, unreadable.what()};
        }
        return {false, "read"};
    };
    WriteFile("auth.json", R"({"Id":)");
    EXPECT_THAT(refusal(), testing::Pair(true, HasSubstr(file + " is damaged: ")));
    // Valid JSON, but without an account in it, so it counts as damaged just like the text that
    // breaks off.
    WriteFile("auth.json", "null");
    EXPECT_THAT(refusal(), testing::Pair(true, "The stored credentials file holds no account"));

    // It is read on a worker thread, where a folder in its place stands for a file that cannot be read.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_THAT(refusal(), testing::Pair(false, "Cannot read " + file + ": Is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(Login, TheHashFollowsTheStoredCopy) {
    // No copy is stored at the first request, so its hash is empty. The second request carries the
    // hash of the copy that the first one left.
    EXPECT_THAT(Download({{"aerovant", "{}"}}), HasSubstr(R"("hash":"")"));
    EXPECT_THAT(Download({}), HasSubstr(R"("hash":"bf21a9e8fbc5a3846fb05b4fa0859e0917b2202f")"));

    // A copy that cannot be read gives an empty hash again, and the download that follows is still
    // applied: the maximum becomes 9.
    WriteFile("aerovant", "damaged");
    EXPECT_THAT(Download({{"aerovant", R"({"energy":{"MaxCharges":9}})"}}), HasSubstr(R"("hash":"")"));
    EXPECT_EQ(config.Energy().MaxCharges(), 9);

    // An empty configuration leaves no usable copy, hence the empty hash next time, but the values
    // already in force stay.
    Download({{"aerovant", ""}});
    EXPECT_THAT(Download({}), HasSubstr(R"("hash":"")"));
    EXPECT_EQ(config.Energy().MaxCharges(), 9);
}

TEST_F(Login, TheServerCannotWriteTheClientsOwnFiles) {
    WriteFile("auth.json", StoredAccount);
    // One name of an existing client file, three that lead out of the folder or name no file in
    // it, and one client file that does not exist yet.
    Download({{"auth.json", "x"}, {"../auth.json", "x"}, {"..", "x"}, {"", "x"}, {"client-settings.json", "x"}});

    EXPECT_EQ(File("auth.json"), StoredAccount);
    EXPECT_FALSE(File("client-settings.json"));
    // An unknown name is stored under a prefix, still in Base64 and as a JSON string, so it cannot
    // meet a file of the client's own.
    EXPECT_EQ(File("unregistered-auth.json"), '"' + Base64::Encode("x") + '"');
}

TEST_F(Login, ReloadingTheRanksPaysNoRewardAgain) {
    MetagamePlayerCache& player = game.caches.Player();
    const std::string ladder = R"({"ranks":[{"Id":"a"},{"Id":"b","XpNeeded":10,"HardCurrencyReward":5}]})";
    Download({{"aerovant", ladder}});
    // Reaches rank "b" exactly and pays its 5. After the reload the player has 11 XP and is still
    // in "b", so a second payment would make 10.
    player.AddXP(10);
    Download({{"aerovant", ladder}});
    player.AddXP(1);

    EXPECT_EQ(player.HardCurrency(), 5);
}

}  // namespace
}  // namespace Testing

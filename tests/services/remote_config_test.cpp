/*
 * Runs the remote config against a loopback TLS server and checks the events it raises, the values
 * it hands out and the requests it sends. The fixture pins the server's certificate, points the
 * config at the server and adds a word to `events` for each outcome. A test then sets the server's
 * answer, waits, and compares the whole string, so the order of events is checked too. The test of
 * forced updates puts its own download function in the server's place, and the last one its own
 * source of A/B tests.
 */
#include "services/remote_config/remote_config.h"

#include "services/notifications/notifications.h"
#include "services/remote_config/ab_test.h"
#include "services/remote_config/remote_config_data.h"
#include "services/secure_networking/secure_networking.h"
#include "tests/services/modules_test.h"
#include "tests/services/web_server.h"

namespace Testing {
namespace {

using namespace Orlo::Modules;
using testing::EndsWith;
using testing::HasSubstr;

struct Point {
    int x = 1;
    int y = 2;
    JSON_FIELDS(x, y)
};

struct Shape {
    int size = 3;
    int sides = 4;
    // These differ from Point's own defaults of 1 and 2, so a result shows which of the two a
    // partly given `at` falls back on.
    Point at{8, 9};
    JSON_FIELDS(size, sides, at)
};

class RemoteConfigTest : public ModulesTest {
protected:
    RemoteConfigTest() { Connect(); }

    // Initialize() comes last, so that the certificate, the address and the handlers are in place
    // before it runs. Tests call this again after Restart().
    void Connect() {
        RegisterText(SecureNetworking::CertificatesPaths[0], identity.certificate);
        RemoteConfigData::Data().Access = {server.Url(), "user", "pass"};
        RemoteConfig::DownloadFinished().Add(this, [this] { events += "finished "; });
        RemoteConfig::DownloadFailed().Add(this, [this] { events += "failed "; });
        RemoteConfig::Changed().Add(this, [this] { events += "changed "; });
        RemoteConfig::ConfigUnchanged().Add(this, [this] { events += "unchanged "; });
        RemoteConfig::Initialize();
    }

    // The wait ends at the first word, so a comparison with "changed finished " also requires that
    // both events come before the condition is looked at again. The exchange empties `events`, and
    // the next call waits for new ones.
    std::string AwaitEvents() {
        EXPECT_TRUE(WaitUntil([&] { return !events.empty(); }));
        return std::exchange(events, "");
    }

    void ReturnAfter(double seconds) {
        Application::Get().NotifyPause(true);
        world->Step(seconds);
        Application::Get().NotifyPause(false);
    }

    // The order matters: the server is built from the identity, and the constructor's Connect()
    // needs both.
    Platform::TlsIdentity identity = NewServerIdentity();
    WebServer server{identity};
    std::string events;
};

TEST_F(RemoteConfigTest, DownloadsFillsAndKeepsTheDocument) {
    server.Answer(200, R"({"Shape": {"size": 7, "at": {"x": 5}}, "Bad": {"size": "big"}, "Void": {"sides": null}})");
    EXPECT_EQ(RemoteConfig::Get<Shape>("Shape")->size, 3);
    EXPECT_EQ(AwaitEvents(), "changed finished ");
    EXPECT_THAT(server.Requests().at(0).target,
                HasSubstr("&fresh_install=True&platform=android&lib_v=2.1.0&bundle_id="));

    const auto shape = RemoteConfig::Get<Shape>("Shape");
    // The document gives only `size` and `at.x`. The missing `sides` keeps Shape's 4, but the
    // missing `at.y` becomes Point's 2 and not the 9 of Shape's own initializer.
    EXPECT_EQ(Json::ToText(*shape), R"({"size":7,"sides":4,"at":{"x":5,"y":2}})");
    EXPECT_EQ(RemoteConfig::Get<Shape>("Bad")->size, 3);
    const auto failures = [&] {
        const std::string journal = JournalText("monitoring");
        const std::string_view event = "RemoteConfig.failToDeserializeResponse";
        int count = 0;
        for (size_t at = journal.find(event); at != std::string::npos; at = journal.find(event, at + 1)) ++count;
        return count;
    };
    // The text in a number's place costs "Bad" its whole value, which falls back to the defaults,
    // and leaves one entry in the journal. The null in "Void" adds the second.
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(RemoteConfig::Get<Shape>("Void")->sides, 4);
    EXPECT_EQ(failures(), 2);

    int starts = 0;
    RemoteConfig::DownloadStarted().Add(this, [&] { ++starts; });
    // After 600 seconds away no download starts. Another 61, so 661 in all, bring one, which shows
    // that the short return did not start the count anew.
    ReturnAfter(600);
    EXPECT_EQ(starts, 0);
    ReturnAfter(61);
    EXPECT_EQ(AwaitEvents(), "unchanged finished ");
    EXPECT_EQ(RemoteConfig::Get<Shape>("Shape"), shape);

    Restart();
    Connect();
    // The only answer after the restart is a failure, so the 7 below can only come from what was
    // kept of the earlier download.
    server.Answer(500, "{}");
    EXPECT_EQ(AwaitEvents(), "failed ");
    EXPECT_EQ(RemoteConfig::Get<Shape>("Shape")->size, 7);
}

TEST_F(RemoteConfigTest, ForcingDuringADownloadDiscardsItsAnswer) {
    Restart();
    std::vector<RemoteConfig::Completion> downloads;
    RemoteConfig::Get<Shape>("Shape");
    // This function only stores the completion, so a download stays open until the test calls it
    // with an answer of its choice.
    RemoteConfig::Initialize([&](auto&, auto&, auto&, auto&, auto done, auto&) { downloads.push_back(done); });
    Step();
    RemoteConfig::ForceUpdate();
    // The forced update waits: no second download starts while the first is open.
    ASSERT_EQ(downloads.size(), 1u);

    // The vector is emptied before the call, because completing the first download starts the
    // second, which is then stored at index 0. The exchanged copy keeps the running completion
    // alive meanwhile. The 5 is dropped and the default 3 stays; only the second answer's 6
    // counts.
    std::exchange(downloads, {})[0](true, R"({"Shape": {"size": 5}})");
    EXPECT_EQ(RemoteConfig::Get<Shape>("Shape")->size, 3);
    downloads.at(0)(true, R"({"Shape": {"size": 6}})");
    EXPECT_EQ(RemoteConfig::Get<Shape>("Shape")->size, 6);
}

TEST_F(RemoteConfigTest, FeedsTheABTestsAndTheNotifications) {
    server.Answer(200, R"({"OrloNotifications": {"RetentionDays": [2], "RetentionNotifications": [{"Title": "Fly"}]},
        "OrloABTests": {"tests": [{"name": "a", "version": 2}, {"name": "b", "version": 1, "state": "finished"},
                                  {"name": "c", "version": 1, "state": "noanalytics"}]}})");
    ABTest::Initialize();
    Notifications::Initialize();
    AwaitEvents();
    EXPECT_EQ(ABTest::GetTests().size(), 3u);
    Application::Get().NotifyPause(true);
    EXPECT_THAT(JournalText("notifications"), HasSubstr(R"("id":"retention2","title":"Fly")"));

    ABTest::DisableSpecificTest("z");
    Restart();
    Connect();
    ABTest::Initialize();
    RemoteConfig::ForceUpdate();
    EXPECT_EQ(AwaitEvents(), "changed finished ");
    // In plain form this is abt[a]=2, abt[c]=1 and abt[z]=-1. The finished "b" is left out, and
    // "z", which the document never names, is still sent as disabled after the restart.
    EXPECT_THAT(server.Requests().back().target, EndsWith("&abt%5Ba%5D=2&abt%5Bc%5D=1&abt%5Bz%5D=-1"));
    // Of the three tests only "a" reaches the analytics, since "b" is finished and "c" asks for
    // none. The line count below makes sure of it.
    EXPECT_THAT(JournalText("analytics"), EndsWith(R"json({"name":"a","version":"2","group":"(undef)"}})json"
                                                   "\n"));
    EXPECT_EQ(std::ranges::count(JournalText("analytics"), '\n'), 1);
}

TEST_F(RemoteConfigTest, ANewTestIsBurnedWhileNewTestsAreDisabled) {
    struct OwnConfig : ABTest::IConfig {
        ABTest::Config Get() override { return {{{.name = "new", .version = 3}}}; }
        Event<>& Update() override { return updated; }
        void AddCustomParameters(std::shared_ptr<const Orlo::NameValueCollection> added, bool update) override {
            for (const auto& [name, value] : added->Pairs()) asked += fmt::format("{}={} {};", name, value, update);
        }

        Event<> updated;
        std::string asked;
    };
    // A stored list that cannot be read must not stop the start, and "new" still counts as
    // unknown.
    Platform::Preferences().SetString("ABTest.KnowTests", "damaged");
    ABTest::DisableNewTests();
    const auto config = std::make_shared<OwnConfig>();
    ABTest::Initialize(config);
    config->updated();
    config->updated();
    // Version 3 goes out negated at first, with `update` true, and then as it is, with `update`
    // false.
    EXPECT_EQ(config->asked, "abt[new]=-3 true;abt[new]=3 false;");

    ABTest::Initialize();  // a later call takes its arguments too: none, so the defaults
    // The own config is now detached: its event adds nothing to `asked`, and its test is gone from
    // GetTests().
    config->updated();
    EXPECT_EQ(config->asked, "abt[new]=-3 true;abt[new]=3 false;");
    EXPECT_TRUE(ABTest::GetTests().empty());
}

}  // namespace
}  // namespace Testing

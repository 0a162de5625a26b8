/*
 * Runs the sync demo's screen in the test and drives it by its buttons, once as a client of a
 * server in a child process and once as the server itself. A button sends a remote call that one
 * side or both may make, and the count on the screen shows which calls took effect.
 */
#include "content/sync_demo/sync_demo.h"

#include <csignal>

#include "netlib/sync/objects/sync_object.h"
#include "netlib/sync/sync_manager.h"
#include "platform/preferences.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using SyncKit::SyncManager;

class SyncDemo : public WorldTest {
protected:
    SyncDemo() {
        screen.serverPort = port;
        screen.password = "open sesame";
        screen.availableHost = {{"this machine", "127.0.0.1", port}};
    }

    // Initialised before the constructor's body runs, which hands the port to the screen and to
    // the one host it can join.
    const int port = FreePort();
    SyncKit::SyncStartupHUD& screen = Aerovant::Content::BuildSyncDemo();
};

TEST_F(SyncDemo, AClientRaisesTheCounterOfAServerWithoutAWindow) {
    // The server gets the port and the password that the screen uses, or the client could not join
    // it.
    const std::vector<std::string> arguments = {"--batch",       "--port",     std::to_string(port), "--password",
                                                screen.password, "--data-dir", folder.Path()};
    ChildProcess server("aerovant-sync-demo", arguments);
    screen.isRelease = true;
    ASSERT_TRUE(server.WaitForOutput("Listening"));
    ASSERT_TRUE(WaitUntil([] { return SyncKit::SyncObject::GetByUid({0, 0}); }));
    EXPECT_EQ(Platform::Preferences().GetString("Nickname"), "TernGuy");

    // Two of the three taps reach the server. The third is refused on a client and logs an error.
    // The count still reads 0 right after the taps, as it changes when the server's answer comes
    // back.
    Driver::Tap("ClientButton");
    Driver::Tap("EitherButton");
    Driver::Tap("ServerButton");
    EXPECT_EQ(log.TakeErrors("Attempting to call Server RPC in non-server section."), 1);
    EXPECT_EQ(Driver::TextOf("ServerCount"), "Count: 0");
    ASSERT_TRUE(WaitUntil([] { return Driver::TextOf("ServerCount") == "Count: 2"; }));
    // The load starts at zero, so the status is matched after some traffic has been measured.
    ASSERT_TRUE(WaitUntil([] { return !Driver::TextOf("Status").ends_with(" 0.00kb/s"); }));
    EXPECT_THAT(Driver::TextOf("Status"), testing::MatchesRegex("Ping [0-9]+ :: Loss [0-9]+ :: Load [0-9]+\\...kb/s"));
    Driver::Screenshot("sync-demo-client");

    // A second server with the same arguments finds the port taken and exits with 1, while the
    // first goes on.
    EXPECT_EQ(ChildProcess("aerovant-sync-demo", arguments).WaitForExit(), 1);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitForExit(), 0);
    EXPECT_TRUE(WaitUntil([] { return Driver::TextOf("Role") == "CONNECTING"; }));
}

TEST_F(SyncDemo, TheServerCountsAtOnce) {
    // ElementsAre also checks the order, so a new remote call has to be added here in its place.
    std::vector<std::string> calls;
    for (const auto& type : SyncManager::GetSupportedRPCs()) calls.push_back(type.FullName());
    EXPECT_THAT(calls, testing::ElementsAre("Demos::Source::RequestIncrementCountRPC",
                                            "Demos::Source::SyncServerCountRPC", "SyncKit::RPC_SyncManager_Debug"));

    // In this mode the screen becomes a server without a tap. Its own call counts at once, with no
    // wait, and the client's call is refused.
    screen.isBatchMode = true;
    Step(3);
    Driver::Tap("ServerButton");
    Driver::Tap("ClientButton");
    EXPECT_EQ(Driver::TextOf("ServerCount"), "Count: 1");
    EXPECT_EQ(log.TakeErrors("Attempting to call Client RPC in non-client section."), 1);
}

}  // namespace
}  // namespace Testing

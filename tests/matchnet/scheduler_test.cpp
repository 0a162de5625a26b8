/*
 * Runs a room inside the test process and checks which HTTP calls reach its scheduler sidecar, and
 * in what order. Room and Pilots share the fixture's world, so stepping it can make hours pass at
 * once. FakeSidecar records the requests; creating it late plays a sidecar that is away while
 * calls pile up. Settings go through the shared ServerDefines, and the address has to be there
 * before OpenRoom is called.
 */
#include "engine/core/application.h"
#include "matchnet/room/room_host.h"
#include "matchnet/room/server_defines.h"
#include "matchnet/scheduler/drovane_client.h"
#include "platform/stand_ins/sidecar_client.h"
#include "tests/matchnet/fake_sidecar.h"
#include "tests/matchnet/pilot.h"
#include "tests/support/free_port.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace testing;

/// A room in the test's own world, whose clock can be run forward.
class RoomScheduler : public WorldTest {
protected:
    // The members are initialized before this body runs, so url is complete here. Its "/base"
    // shows that calls are appended to the path of the address.
    RoomScheduler() { ServerDefines::Get().DrovaneUrl = url; }

    const int port = FreePort();
    const int sidecarPort = FreePort();
    const std::string url = fmt::format("http://127.0.0.1:{}/base", sidecarPort);
};

TEST_F(RoomScheduler, SeesTheRoomsWholeLifeInOrder) {
    FakeSidecar sidecar(sidecarPort);
    const GameRoom& room = OpenRoom(port);
    room.drovaneManager->pingInterval = 3000;
    Pilot pilot;
    pilot.Join(port, 0);
    ASSERT_TRUE(pilot.WaitUntilHeard());
    // 7000 seconds span two intervals of 3000, so two pings are due. The second can only go out
    // after the first has been delivered, in the steps below.
    world.Step(7000);
    sidecar.WaitForCalls(3);  // a ping that is due while another waits would be that one
    Step(3);

    std::raise(SIGTERM);
    sidecar.WaitForCalls(5);
    // With a player still connected the room must not quit; the request comes only after the pilot
    // has left and /shutdown is sent.
    EXPECT_FALSE(Application::Get().IsQuitRequested());
    pilot->Disconnect();
    EXPECT_THAT(
        sidecar.WaitForCalls(6),
        ElementsAre("POST /base/ready {}", "POST /base/allocate {}", "POST /base/health {}", "POST /base/health {}",
                    R"(PUT /base/metadata/label {"key":"status","value":"terminating"})", "POST /base/shutdown {}"));
    EXPECT_TRUE(Application::Get().IsQuitRequested());
}

TEST_F(RoomScheduler, ALongSleepDoesNotCountAsWaitingForPlayers) {
    const GameRoom& room = OpenRoom(port, false);
    ServerDefines::Get().ReadyTolerance = 500;
    Pilot pilot;
    const Task<TransportPeer> connected = pilot->Connect("127.0.0.1", port);
    // The test drives the server itself: the comma operator polls it before each look at the task.
    ASSERT_TRUE(WaitUntil([&] { return room.server->Wait(0), connected.IsDone(); }));
    pilot->Ready(0);
    for (int wakes = 0; !room.SecondsUntilStart() && wakes < 300; ++wakes) {
        room.server->Wait(0.1f);
        world.Step(1000);
    }
    // Each jump of 1000 seconds is twice the tolerance, so a full 500 left shows that none of that
    // time was counted.
    EXPECT_THAT(room.SecondsUntilStart(), Optional(500));
}

TEST_F(RoomScheduler, ASidecarThatStartsLateMissesNothing) {
    OpenRoom(port);
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("No room scheduler in reach"); }));
    DrovaneClient::Get().Ping();
    // The temporary FakeSidecar lives until the end of this statement, long enough to receive both
    // of the calls held back.
    EXPECT_THAT(FakeSidecar(sidecarPort).WaitForCalls(2), ElementsAre("POST /base/ready {}", "POST /base/health {}"));
}

TEST_F(RoomScheduler, HoldsOnlyTheLatestStateWhileTheSidecarIsAway) {
    const GameRoom& room = OpenRoom(port);
    ServerDefines::Get().ReadyTolerance = 1000;
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("No room scheduler in reach"); }));  // the first ready is out
    std::atomic<int> leavers = 0;
    const Log::Listener counting([&](Log::Level, std::string_view line) { leavers += line.ends_with("has left"); });
    for (int i = 1; i <= 100; ++i) {
        Pilot pilot;
        pilot.Join(port, 0);
        ASSERT_TRUE(pilot.WaitUntilHeard());
        pilot->Disconnect();
        // The next round uses index 0 again, so its last holder has to be gone first.
        ASSERT_TRUE(WaitUntil([&] { return leavers == i; }));
    }
    ASSERT_FALSE(room.SecondsUntilStart());
    DrovaneClient::Get().Ping();
    DrovaneClient::Get().Ping();

    FakeSidecar sidecar(sidecarPort);
    // After 100 visits only the last state waits behind the /ready that was already being sent,
    // and the two pings have become one.
    EXPECT_THAT(sidecar.WaitForCalls(3),
                ElementsAre("POST /base/ready {}", "POST /base/ready {}", "POST /base/health {}"));
    DrovaneClient::Get().UpdateStatus(DrovaneClient::Status::Occupied);
    EXPECT_THAT(sidecar.WaitForCalls(4), ElementsAre(_, _, _, "POST /base/allocate {}"));
}

TEST_F(RoomScheduler, TheLibraryKeepsTheLatestCallOfEachKindInOrder) {
    std::atomic<int> attempts = 0;
    Platform::SidecarClient client(fmt::format("http://127.0.0.1:{}", sidecarPort),
                                   [&](const std::string&) { ++attempts; });
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(client.Queue("first", "POST", "/first", "{}"));
    ASSERT_TRUE(WaitUntil([&] { return attempts > 0; }));  // from now on the others wait behind it

    const std::tuple<const char*, const char*, const char*> calls[] = {
        {"state", "/ready", "{}"},      {"health", "/health", "{}"},     {"state", "/allocate", "{}"},
        {"label", "/label", "\"a\""},   {"state", "/ready", "{}"},       {"health", "/health", "{}"},
        {"label", "/label", "\"b\""},   {"shutdown", "/shutdown", "{}"}, {"label", "/label", "\"b\""},
        {"shutdown", "/shutdown", "{}"}};
    // A changed call replaces the waiting one of its kind and goes to the back, while an equal one
    // keeps its place. So /allocate moves the state behind health, the next /ready moves it behind
    // label "a", and label "b" goes behind that /ready. The repeated health, label and shutdown
    // change nothing, which leaves health, ready, label "b", shutdown.
    for (const auto& [kind, path, body] : calls) EXPECT_TRUE(client.Queue(kind, "POST", path, body));
    for (int kind = 0; kind < 12; ++kind) EXPECT_TRUE(client.Queue(std::to_string(kind), "POST", "/more", "{}"));
    // The 4 calls left from above and the 12 new kinds fill the queue behind /first, so one more
    // kind is refused.
    EXPECT_FALSE(client.Queue("one too many", "POST", "/more", "{}"));
    EXPECT_TRUE(log.Contains("The room scheduler is not told /more: too many calls wait for it"));

    FakeSidecar sidecar(sidecarPort);
    EXPECT_THAT(sidecar.WaitForCalls(17),
                ElementsAre("POST /first {}", "POST /health {}", "POST /ready {}", R"(POST /label "b")",
                            "POST /shutdown {}", _, _, _, _, _, _, _, _, _, _, _, _));
}

TEST_F(RoomScheduler, OnlyTheFirstInitializationCounts) {
    FakeSidecar sidecar(sidecarPort);
    DrovaneClient& client = DrovaneClient::Get();
    client.UpdateStatus(DrovaneClient::Status::Ready);
    EXPECT_EQ(log.TakeErrors("Drovane: calling methods before initialization!"), 1);

    client.Initialize(url, "eu", "r1", true, 1.9f, nullptr, "{}");
    client.Initialize("nonsense", "", "", false, 30, nullptr, "{}");
    // Further pings may have come in by now, so only the first three calls are compared. The early
    // UpdateStatus is not among them: it was logged and dropped.
    const auto calls = sidecar.WaitForCalls(3);
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
                ElementsAre(HasSubstr(R"("eu")"), HasSubstr(R"("r1")"), "POST /base/health {}"));
}

TEST_F(RoomScheduler, ABadAddressIsLoggedAndTheRoomGoesOn) {
    ServerDefines::Get().DrovaneUrl = "nonsense";
    OpenRoom(port);
    EXPECT_EQ(log.TakeErrors("Drovane client failed to initialize 😿 : nonsense"), 1);
    EXPECT_TRUE(Pilot().Connect(port));
}

TEST(ServerDefines, FallsBackOnWhatIsNoNumber) {
    // " 2.5" is a tolerance but no whole number, so only the count falls back, to 6. "4x" and
    // "nan" are taken as neither and give 5 and 6.
    const std::tuple<const char*, float, int> cases[] = {
        {"4", 4, 4}, {" 2.5", 2.5f, 6}, {"4x", 5, 6}, {"nan", 5, 6}, {"", 5, 6}};
    for (const auto& [text, tolerance, count] : cases) {
        for (const char* name : {"READY_TOLERANCE_SECONDS", "MAX_PLAYER_COUNT"}) setenv(name, text, true);
        EXPECT_EQ(ServerDefines().ReadyTolerance, tolerance) << text;
        EXPECT_EQ(ServerDefines().MaxPlayerCount, count) << text;
    }
    // The environment belongs to the whole process, so later tests would see these values too.
    for (const char* name : {"READY_TOLERANCE_SECONDS", "MAX_PLAYER_COUNT"}) unsetenv(name);
}

}  // namespace
}  // namespace Testing

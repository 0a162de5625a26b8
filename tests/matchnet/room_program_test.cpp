/*
 * Starts the room server as a child process and plays against it with Pilots over loopback. Open
 * launches it and waits until it listens; the helpers then start a match, try a refused index or
 * pass an event between two players. The room runs on its own clock, so the tests wait for output,
 * recorded calls or arriving messages before they go on. A FakeSidecar answers the room's
 * scheduler calls only in the tests that create one.
 */
#include <csignal>

#include <arpa/inet.h>
#include <unistd.h>

#include "matchnet/models/gameplay_args.h"
#include "tests/matchnet/fake_sidecar.h"
#include "tests/matchnet/pilot.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"
#include "tests/support/mutation.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace testing;

/// Clients against the real `aerovant-room`.
class RoomProgram : public WorldTest {
protected:
    // The default tolerance of 1000 seconds keeps the timer out of the way, so a match starts when
    // the last seat is filled.
    void Open(int maxPlayerCount, const std::string& tolerance = "1000") {
        const ChildProcess::Environment environment = {
            {"MAX_PLAYER_COUNT", std::to_string(maxPlayerCount)},
            {"READY_TOLERANCE_SECONDS", tolerance},
            {"DROVANE_URL", fmt::format("http://127.0.0.1:{}", sidecarPort)}};
        room.emplace("aerovant-room", arguments, environment);
        ASSERT_TRUE(room->WaitForOutput("Listening"));
    }

    void StartMatch(Pilot& first, Pilot& second) const {
        first.Join(port, 0);
        second.Join(port, 3);
        EXPECT_THAT(first.WaitForStart(), ElementsAre(0, 3));
        EXPECT_THAT(second.WaitForStart(), ElementsAre(0, 3));
    }

    bool IsTurnedAway(int32_t index) const {
        Pilot pilot;
        pilot.Join(port, index);
        // A refusal shows as a lost room some time after the "ready". If the room accepts the
        // player, this takes the whole wait before it gives false.
        return WaitUntil([&] { return pilot.hasLostTheRoom; });
    }

    // Tests also use a true result as a barrier: the events that the sender sent before "hello"
    // have gone through the room by then.
    static bool Reaches(Pilot& sender, Pilot& receiver) {
        bool hasArrived = false;
        receiver->RegisterRoute("hello", [&](float) { hasArrived = true; });
        sender->RelayEvent("hello");
        return WaitUntil([&] { return hasArrived; });
    }

    size_t CountInOutput(std::string_view text) const {
        const std::string output = room->Output();
        size_t count = 0;
        for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
        return count;
    }

    // arguments reads port while it is initialized, so port has to stay declared above it.
    const int port = FreePort();
    const int sidecarPort = FreePort();
    const std::vector<std::string> arguments = {"--port", std::to_string(port)};
    std::optional<ChildProcess> room;
};

TEST_F(RoomProgram, HostsOneMatchAfterAnother) {
    FakeSidecar sidecar(sidecarPort);
    Open(2);
    Pilot first, second;
    StartMatch(first, second);
    EXPECT_TRUE(IsTurnedAway(1));

    JetSyncArgs snapshot;
    snapshot.Position = {1, 2, 3};
    std::optional<Vec3> seen;
    first->RegisterRoute("J0/sync", [](float) { ADD_FAILURE() << "came back to its sender"; });
    second->RegisterRoute<JetSyncArgs>("J0/sync", [&](float, const JetSyncArgs& args) { seen = args.Position; });
    first->RelaySnapshot("J0/sync", snapshot);
    ASSERT_TRUE(WaitUntil([&] { return seen.has_value(); }));
    EXPECT_EQ(seen, snapshot.Position);
    EXPECT_TRUE(Reaches(second, first));

    second->Disconnect();
    ASSERT_TRUE(WaitUntil([&] { return !first.leavers.empty(); }));
    EXPECT_THAT(first.leavers, ElementsAre(3));
    first->Disconnect();
    // The second /ready comes once the room is empty again. Waiting for it here keeps the next
    // players from meeting a room that is still closing its match.
    EXPECT_THAT(sidecar.WaitForCalls(3), ElementsAre("POST /ready {}", "POST /allocate {}", "POST /ready {}"));

    StartMatch(second, first);
    EXPECT_TRUE(Reaches(first, second));
}

TEST_F(RoomProgram, StartsWithWhoeverIsThereOnceTheToleranceIsUp) {
    Open(6, "0.3");
    Pilot pilot({}, 1000);  // no pings: only its own timer can wake the room
    pilot.Join(port, 4);
    EXPECT_THAT(pilot.WaitForStart(), ElementsAre(4));

    // The process could end before printing this, so the signal has to wait for it.
    ASSERT_TRUE(room->WaitForOutput("No room scheduler in reach"));
    room->Signal(SIGINT);
    EXPECT_EQ(room->WaitForExit(), 0);
    EXPECT_EQ(CountInOutput("No room scheduler"), 1);
    EXPECT_TRUE(WaitUntil([&] { return pilot.hasLostTheRoom; }));
}

TEST_F(RoomProgram, PutsClientsWithDifferentClocksOnOneTime) {
    Open(2);
    World otherWorld;
    otherWorld.Step(5000);
    // A pilot belongs to the world that is current when it is built: the receiver to otherWorld,
    // the sender to the fixture's world, which home enters in between.
    Pilot receiver;
    const World::Enter home(world);
    const Scope stepping;
    // Stepping the fixture's world carries the other one along by the same delta, so one WaitUntil
    // moves both pilots. The scope is declared after otherWorld and thus ends before it.
    world.Phases().input.Add(stepping, [&] { otherWorld.Step(world.Clock().unscaledDelta); });
    world.Step(1000);
    Pilot sender;
    StartMatch(sender, receiver);
    ASSERT_TRUE(WaitUntil([&] { return sender->Ping() > 0 && receiver->Ping() > 0; }));

    std::optional<float> age;
    receiver->RegisterRoute("now", [&](float time) { age = Rpc::Now() - time; });
    sender->RelayEvent("now");
    ASSERT_TRUE(WaitUntil([&] { return age.has_value(); }));
    EXPECT_NEAR(*age, 0, 5);  // loose, for a busy machine; the three clocks are thousands of seconds apart
}

TEST_F(RoomProgram, DeliversEveryEventOnceOnABadNetwork) {
    Open(2);
    const Platform::NetworkSimulation bad{.lossPercent = 20, .minLatency = 100, .maxLatency = 100};
    Pilot sender(bad), receiver(bad);
    StartMatch(sender, receiver);

    std::vector<int> sent, arrived;
    receiver->RegisterRoute<SerializableInt>("n", [&](float, int value) { arrived.push_back(value); });
    // Each check sends one event, so the 200 are spread over many steps. The size is read before
    // the element is added, which numbers them 0 to 199.
    ASSERT_TRUE(WaitUntil([&] {
        sender->RelayEvent("n", SerializableInt(sent.emplace_back(sent.size())));
        return sent.size() == 200;
    }));
    ASSERT_TRUE(Reaches(sender, receiver));
    // Equal vectors rule out losses, doubles and a changed order at once.
    EXPECT_EQ(arrived, sent);
    // 0.09 lies just under the simulated 100 ms, so reaching it shows that the delay was really
    // applied.
    EXPECT_TRUE(WaitUntil([&] { return receiver->Ping() >= 0.09f; }));
}

TEST_F(RoomProgram, LetsNobodySpeakForTheRoomOrForAnotherPlayer) {
    Open(3);
    Pilot victim, cheat, stranger, last;
    victim->RegisterRoute("intrusion", [](float) { ADD_FAILURE(); });
    victim.Join(port, 0);
    ASSERT_TRUE(victim.WaitUntilHeard());
    EXPECT_TRUE(IsTurnedAway(0));
    EXPECT_TRUE(IsTurnedAway(-1));

    ASSERT_TRUE(stranger.Connect(port));
    // The stranger is connected but has not said "ready", so its events must not be passed on.
    stranger->RelayEvent("intrusion");
    ASSERT_TRUE(stranger.WaitUntilHeard());
    cheat.Join(port, 1);
    // If this second "ready" took index 2 as well, last could not claim it further down.
    cheat->Ready(2);
    cheat->RelayEvent("start", StartArgs());
    cheat->RelayEvent("notifyDisconnect", NotifyDisconnectArgs(5));
    cheat->RelayEvent("pong");
    ASSERT_TRUE(Reaches(cheat, victim));

    last.Join(port, 2);
    EXPECT_THAT(victim.WaitForStart(), ElementsAre(0, 1, 2));
    EXPECT_THAT(victim.leavers, IsEmpty());
}

TEST_F(RoomProgram, RefusesAnEleventhPeerAndATakenPort) {
    Open(6);
    // A deque builds the ten pilots in place, which keeps their addresses fixed. None of them says
    // "ready", so the limit met here counts peers, not players.
    std::deque<Pilot> pilots(10);
    for (Pilot& pilot : pilots) ASSERT_TRUE(pilot.Connect(port));
    EXPECT_FALSE(Pilot().Connect(port));

    ChildProcess rival("aerovant-room", arguments, {{"DROVANE_URL", fmt::format("http://127.0.0.1:{}", sidecarPort)}});
    EXPECT_EQ(rival.WaitForExit(), 1);
    // The pattern has to match the whole output, so this allows exactly one line, and it must name
    // --port.
    EXPECT_THAT(rival.Output(), MatchesRegex("aerovant-room: [^\n]*--port[^\n]*\n"));
}

TEST_F(RoomProgram, LetsItsPlayersFinishAfterSigterm) {
    FakeSidecar sidecar(sidecarPort);
    Open(3);
    Pilot first, second;
    first.Join(port, 0);
    second.Join(port, 1);
    ASSERT_TRUE(first.WaitUntilHeard() && second.WaitUntilHeard());

    room->Signal(SIGTERM);
    // The third call is the "terminating" label. It shows that the room has noticed the signal
    // before index 2 tries to join.
    sidecar.WaitForCalls(3);
    EXPECT_TRUE(IsTurnedAway(2));
    EXPECT_TRUE(Reaches(first, second));

    first->Disconnect();
    second->Disconnect();
    EXPECT_EQ(room->WaitForExit(), 0);
    EXPECT_THAT(sidecar.WaitForCalls(4),
                ElementsAre("POST /ready {}", "POST /allocate {}", HasSubstr("terminating"), "POST /shutdown {}"));
}

TEST_F(RoomProgram, KeepsServingThroughDamagedDatagrams) {
    Open(3);
    Pilot vandal, first, second;
    vandal.Join(port, 5);
    first.Join(port, 0);
    const std::vector<Bytes> samples = {
        Rpc::Serialize(Rpc("ping", 1, Rpc::Serialize(PingArgs(1)))),
        Rpc::Serialize(Rpc("ready", 1, Rpc::Serialize(ReadyArgs(5)))),
        Rpc::Serialize(Rpc("relay", 1, Rpc::Serialize(RelayArgs("J5/sync", Rpc::Serialize(JetSyncArgs())))))};
    const int rawSocket = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};

    std::mt19937 random(3);
    for (int i = 0; i < 3000; ++i) {
        Bytes damaged = Mutate(samples[i % samples.size()], random);
        vandal->client->Send(damaged, DeliveryKind::ReliableUnordered);
        if (i % 20 != 0) continue;
        // Of the 3000 rounds, 150 reach the raw socket, and 8 of those (i = 0, 400, up to 2800)
        // are stretched to 9000 bytes.
        damaged.resize(i % 400 == 0 ? 9000 : damaged.size());  // also past the transport, and too large for it
        sendto(rawSocket, damaged.data(), damaged.size(), 0, reinterpret_cast<const sockaddr*>(&address),
               sizeof address);
    }
    close(rawSocket);
    ASSERT_TRUE(Reaches(vandal, first));

    second.Join(port, 1);
    EXPECT_THAT(second.WaitForStart(), ElementsAre(0, 1, 5));
    EXPECT_TRUE(Reaches(first, second));
    // The room reports the damage but caps its log: one line at least, 10 at most.
    EXPECT_THAT(CountInOutput("Dropped a datagram"), AllOf(Ge(1), Le(10)));
    room->Signal(SIGINT);
    EXPECT_EQ(room->WaitForExit(), 0);
}

}  // namespace
}  // namespace Testing

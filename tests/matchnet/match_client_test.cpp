/*
 * Tests the client's side of a match against a listener that has no room logic. The test sends the
 * room's messages with Say and reads what the client sent from the received list. Time is moved by
 * hand with world.Step, so stamps, delays and pings can be worked out exactly. PollUntil lets the
 * network run in between without moving that time.
 */
#include "matchnet/models/gameplay_args.h"
#include "matchnet/room/server.h"
#include "tests/matchnet/pilot.h"
#include "tests/support/free_port.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace testing;

/// A client against a bare listener, through which the test plays the room. The clock moves only when told to.
class MatchClient : public WorldTest {
protected:
    void SetUp() override {
        Instantiate([this](Object& root) { (server = root.Add<Server>())->port = port; });
        // Keeps the latest peer to connect, so after a reconnect Say and Disconnect work on the
        // new connection.
        server->OnPeerConnected.Add(this, [this](const TransportPeer& connected) { peer = connected; });
        server->OnReceive.Add(this, [this](const TransportPeer&, ByteView data, DeliveryKind kind) {
            received.emplace_back(Rpc::Deserialize<Rpc>(data), kind);
        });
        const Task<TransportPeer> connected = pilot->Connect("127.0.0.1", port);
        ASSERT_TRUE(PollUntil([&] { return connected.IsDone(); }));
    }

    // Steps by zero seconds, which handles messages but leaves the game's clock alone. The limit
    // of 30 seconds is on the real clock, so a lost message fails the test instead of hanging it.
    bool PollUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            world.Step(0);
            std::this_thread::yield();
        }
        return condition();
    }

    void Say(const char* route, const Scheme::ISerializable& payload = NoPayload(), float stamp = 0) {
        // The payload is serialized by itself first and then packed with its route and stamp, so
        // it can be unpacked once the route is known.
        peer->Send(Rpc::Serialize(Rpc(route, stamp, Rpc::Serialize(payload))), DeliveryKind::ReliableUnordered);
    }

    const int port = FreePort();
    Engine::Ref<Server> server;
    std::optional<TransportPeer> peer;
    std::vector<std::pair<Rpc, DeliveryKind>> received;
    Pilot pilot{{}, 100};
};

TEST_F(MatchClient, StampsOnTheRoomsClockAndPlaysOnItsOwn) {
    // The clock stands at 10.4 for the whole test. The pong answers a ping sent at 10, so the ping
    // is 0.4. Half of that is added to the room's 50.2, which makes it 50.4 in the room now. A
    // shot stamped 60 is 9.6 ahead, so it plays at 10.4 + 9.6 = 20, plus the delay.
    world.Step(10.4);
    pilot->RelayEvent("early");
    std::optional<float> playTime;
    pilot->RegisterRoute("shot", [&](float time) { playTime = time; });
    Say("pong", PongArgs(10, 50.2f));
    Say("shot", NoPayload(), 60);
    ASSERT_TRUE(PollUntil([&] { return playTime && received.size() == 1; }));
    EXPECT_NEAR(pilot->Ping(), 0.4f, 1e-4);
    EXPECT_NEAR(*playTime, 20 + Pilot::Delay, 1e-4);

    pilot->RelaySnapshot("late", SerializableInt(7));
    ASSERT_TRUE(PollUntil([&] { return received.size() == 2; }));
    // Sent before the pong, so it carries the client's own time. The later snapshot carries the
    // room's.
    EXPECT_NEAR(received[0].first.Timestamp, 10.4f, 1e-4);
    EXPECT_EQ(received[0].first.Data, Rpc::Serialize(RelayArgs("early")));
    EXPECT_EQ(received[0].second, DeliveryKind::ReliableUnordered);
    EXPECT_NEAR(received[1].first.Timestamp, 50.4f, 1e-4);
    EXPECT_EQ(received[1].second, DeliveryKind::Unreliable);
}

TEST_F(MatchClient, PingsOnceAFrameAndKeepsTheExcess) {
    const auto sent = [&] {
        // Connecting again to the same address gives access to the open connection's statistics.
        // The pings are the only packets counted here.
        return pilot->client->Transport().Connect("127.0.0.1", port, "").Statistics().packetsSent;
    };
    // With the scale at zero the game's time stands still, and the pings have to go on regardless.
    Time::SetScale(0);
    // One ping is due per 100 seconds. After 99 + 151 = 250 two are due, but one frame sends one,
    // and the next sends the second without any time passing. The 50 left over count towards the
    // third, which comes at 300.
    for (const auto& [seconds, pings] : {std::pair(99, 0), {151, 1}, {0, 2}, {49, 2}, {1, 3}}) {
        world.Step(seconds);
        EXPECT_EQ(sent(), pings);
    }
}

TEST_F(MatchClient, RoutesByNameAndSurvivesBadMessages) {
    std::vector<int> values;
    // Replaced by the next registration for the same name, so it must not be called.
    pilot->RegisterRoute("count", [](float) { ADD_FAILURE(); });
    pilot->RegisterRoute<SerializableInt>("count", [&](float, int value) {
        // A handler may remove its own route while it runs. The 3 sent later then finds no
        // handler.
        pilot->UnregisterRoute("count");
        values.push_back(value);
    });
    // Both calls wait for the same start message, and one message has to finish both.
    const auto first = pilot->Ready(1), second = pilot->Ready(1);
    StartArgs start;
    start.PlayerIndexes = {1, 4};

    // Names are case-sensitive, so this one is dropped. The bool after it is too short for an int:
    // it logs one error, and the route stays in use for the 2.
    Say("Count", SerializableInt(1));
    Say("count", SerializableBool::True);
    Say("count", SerializableInt(2));
    Say("count", SerializableInt(3));
    Say("start", start, 42.5f);
    ASSERT_TRUE(PollUntil([&] { return first.IsDone(); }));
    EXPECT_THAT(values, ElementsAre(2));
    EXPECT_THAT(second.Result().playerIndexes, ElementsAre(1, 4));
    EXPECT_EQ(second.Result().roomTime, 42.5f) << "the room's own stamp, which every player gets";
    EXPECT_EQ(log.TakeErrors("end of data"), 1);
}

TEST_F(MatchClient, ReportsOnlyTheLossOfAnEstablishedConnection) {
    EXPECT_THAT([&] { pilot->Connect("127.0.0.1", port); },
                ThrowsMessage<std::logic_error>("Client is already connected"));
    // Neither leaving by choice nor being refused by a full server counts as losing the room.
    pilot->Disconnect();
    server->connectedPeersLimit = 0;
    EXPECT_FALSE(pilot.Connect(port));
    EXPECT_FALSE(pilot.hasLostTheRoom);

    server->connectedPeersLimit = 10;
    ASSERT_TRUE(pilot.Connect(port));
    // Here the server ends a connection that had been established, which does count.
    peer->Disconnect();
    EXPECT_TRUE(WaitUntil([&] { return pilot.hasLostTheRoom; }));
}

}  // namespace
}  // namespace Testing

/*
 * Runs servers, clients and bare connections in one process and checks who may do what: where
 * remote calls run, what the server replaces in packets, and how nodes leave, return and stop.
 * SyncManager's static functions act on the node entered last, so the tests call Enter before they
 * speak for another node. Network work only moves on while nodes are stepped, flushed or run by
 * RunUntil, which is why results are awaited and not read at once.
 */
#include <fmt/format.h>

#include "engine/physics/rigid_body.h"
#include "netlib/sync/syncers/rigidbody_syncer.h"
#include "tests/netlib/sync_network.h"
#include "tests/support/hex.h"
#include "tests/support/mutation.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A call that tells the debug hook who made it. Its class says where it runs and who may make it.
template <bool OnServer, bool OnClients, bool ByClients>
class Call final : public SyncRPC {
public:
    explicit Call(bool isSound = true) : _isSound(isSound) {}

    // Serves both directions: the writer stores the flag, and the reader loads it and notes the
    // sender's id. A call that never crossed the network keeps "local" as its caller, which is how
    // the outcomes tell the two apart.
    void OnSerialize(Scheme& scheme, uint64_t senderId, OptionalFilter&) override {
        scheme.Set(_isSound);
        if (scheme.IsReading()) _caller = std::to_string(senderId);
        SetIsValid(_isSound);
    }
    void OnExecute(float) override { SyncManager::Hooks().OnDebug(_caller); }
    bool ShouldServerExecute() const override { return OnServer; }
    bool ShouldClientExecute() const override { return OnClients; }
    bool ShouldServerAcceptClientRequests() const override { return ByClients; }

private:
    bool _isSound;
    std::string _caller = "local";
};

using Broadcast = Call<true, true, true>;
using Petition = Call<true, false, true>;
using Decree = Call<false, true, false>;

class SyncRoles : public SyncNetwork {
protected:
    SyncRoles() {
        prepareNode = [] {
            SyncManager::RegisterRPC<Broadcast>();
            SyncManager::RegisterRPC<Petition>();
            SyncManager::RegisterRPC<Decree>();
        };
    }

    /// What each node has heard once the call has gone round, as "server|first client|second client".
    std::string Outcome(Node& caller, SyncRPC&& call, RpcOptions options = {}, OptionalFilter filter = {}) {
        caller.Enter();
        call.Execute(options, std::move(filter));
        Flush(caller);
        // A client's call reaches the other clients through the server, so the server has to be
        // flushed after the caller.
        if (&caller != &nodes.front()) Flush(nodes.front());
        std::vector<std::string> heard;
        // Taking the list empties it, so each outcome holds one call only.
        for (Node& node : nodes) heard.push_back(fmt::to_string(fmt::join(std::exchange(node.heard, {}), ",")));
        return fmt::to_string(fmt::join(heard, "|"));
    }
};

TEST_F(SyncRoles, RunRemoteCallsWhereTheirClassAndOptionsSay) {
    Node &server = AddServer(), &client = AddClient();
    AddClient();
    EXPECT_EQ(Outcome(client, Broadcast()), "1|local|1");
    // Loopback replaces the direct run: the caller hears its own call once, under its id 1, when
    // it comes back from the server.
    EXPECT_EQ(Outcome(client, Broadcast(), {.LoopbackExecute = true}), "1|1|1");
    EXPECT_EQ(Outcome(client, Broadcast(), {.LoopbackExecute = true, .DoNotExecuteLocally = true}), "1||1");
    EXPECT_EQ(Outcome(client, Broadcast(), {}, SyncFilter::ServerOnly), "1|local|");
    // An unsound call still runs at its caller, but on no other node.
    EXPECT_EQ(Outcome(client, Broadcast(false)), "|local|");
    EXPECT_EQ(Outcome(client, Petition()), "1||");
    // The server takes no such call from a client, so it neither runs it nor passes it on.
    EXPECT_EQ(Outcome(client, Decree()), "|local|");

    // On the server, loopback changes nothing: it still runs the call directly.
    EXPECT_EQ(Outcome(server, Broadcast(), {.LoopbackExecute = true}), "local|0|0");
    EXPECT_EQ(Outcome(server, Broadcast(), {.DoNotExecuteLocally = true}, SyncFilter::ForPeers({2})), "||0");
    EXPECT_EQ(Outcome(server, Petition()), "local||");
    EXPECT_EQ(Outcome(server, Decree()), "|0|0");

    const Node& offline = AddNode();
    // A node that is neither server nor client runs even a call that is meant for clients alone.
    Decree().Execute();
    EXPECT_THAT(offline.heard, ElementsAre("local"));
}

TEST_F(SyncRoles, ReplaceAForgedCallerAndTellHowOldAPacketIs) {
    Node& server = AddServer();
    const Score& score = server.SpawnScore("shared", 0);
    Wiretap &sender = AddWiretap(), &receiver = AddWiretap();
    server.Step(1000);

    SyncPacket_Timestamp stamp;
    // Sets the receiver's clock far from the server's, so a timestamp that was passed on without
    // conversion would stand out.
    stamp.remoteTimestamp = 1'000'000;
    receiver.Send(stamp);
    ASSERT_TRUE(RunUntil([&] {
        const auto stamps = receiver.Received<SyncPacket_Timestamp>();
        return !stamps.empty() && stamps.back()->timestamp > 1'000'000;
    }));
    const SyncPacket_Timestamp& latest = *receiver.Received<SyncPacket_Timestamp>().back();
    EXPECT_EQ(latest.remoteTimestamp % 3, 0);

    // Stamped 100,000 ticks in the past, which dwarfs the real delay however busy the machine is.
    SyncPacket_Sync sync;
    sync.timestamp = latest.remoteTimestamp - 100'000;
    sync.reliable = sync.bypass = true;
    // The uid stays at its default, which has to name the server's first object, the score above.
    sync.data = FromHex("01 00 00 00");
    sender.Send(sync);
    SyncPacket_RPC call;
    // A false id: the sender joined first, so the receiver must see 1.
    call.peerId = 7;
    call.reliable = true;
    call.data = {0};
    sender.Send(call);
    // The call was sent after the state and both are reliable, so the checks below count on the
    // state having come by now.
    ASSERT_TRUE(RunUntil([&] { return !receiver.Received<SyncPacket_RPC>().empty(); }));
    EXPECT_EQ(receiver.Received<SyncPacket_RPC>()[0]->peerId, 1);
    // There are 50 ticks to a unit of delay, so 100,000 ticks make 2000. On the receiver's clock
    // the same state lies 100,000 before about 1,000,000, hence 900,000; both tolerances equal
    // 5000 ticks.
    EXPECT_NEAR(score.lastDelay, 2000, 100);
    EXPECT_NEAR(receiver.Received<SyncPacket_Sync>().at(0)->timestamp, 900'000, 5000);
}

TEST_F(SyncRoles, AClientRedialsAndSpawnsItsObjectsAnew) {
    Node& client = AddNode();
    std::vector<uint64_t> entries;
    int leaves = 0;
    SyncManager::Hooks().ClientOnEnter = [&](uint64_t id) { entries.push_back(id); };
    SyncManager::Hooks().ClientOnLeave = [&] { ++leaves; };
    // Nothing listens on the port yet, so the client has to keep trying until the server is added.
    SyncManager::StartClient("127.0.0.1", port, Password);
    const Score& own = client.SpawnScore("client", 1);
    client.Step(5);
    EXPECT_FALSE(own.IsOnline());

    Node& server = AddServer();
    server.SpawnScore("server", 2);
    // Waits for the given entry under the given peer id. The client's object must have taken a new
    // uid from that id, such as (2, 0) after (1, 0), and both nodes must hold each object exactly
    // once, with no leftover from the connection before.
    const auto isBackAs = [&](size_t entry, uint64_t id) {
        return RunUntil([&] {
            return entries.size() == entry && own.Uid() == Uid(id, 0) && server.Find(own.Uid()) &&
                   client.Scores() == std::vector{1, 2} && server.Scores() == std::vector{1, 2};
        });
    };
    ASSERT_TRUE(isBackAs(1, 1));
    server.Enter();
    SyncManager::DisconnectPeer(1);
    ASSERT_TRUE(isBackAs(2, 2));
    EXPECT_EQ(leaves, 1);
    client.Enter();
    SyncManager::Disconnect();
    ASSERT_TRUE(isBackAs(3, 3));
    server.Enter();
    SyncManager::Reset();
    // A reset server counts its peers from 1 again, though this is the client's fourth entry.
    ASSERT_TRUE(isBackAs(4, 1));
}

TEST_F(SyncRoles, AWrongKeyIsRefused) {
    Node& server = AddServer();
    SyncManager::Hooks().ServerOnClientEnter = [](uint64_t) { ADD_FAILURE(); };
    // Made directly, to give a key other than Password.
    const Wiretap& intruder = wiretaps.emplace_back(port, "guess");
    ASSERT_TRUE(RunUntil([&] { return intruder.isDisconnected; }));
    EXPECT_THAT(intruder.packets, IsEmpty());
    EXPECT_TRUE((server.Enter(), SyncManager::IsServer()));
}

TEST_F(SyncRoles, StopFreesThePortEvenFromInsideAHandler) {
    Node &server = AddServer(), &client = AddClient();
    server.Enter();
    SyncManager::StartClient("127.0.0.1", port, Password);
    EXPECT_TRUE(SyncManager::IsServer());
    // RPCs can't be registered while the node runs. The extra parentheses keep the commas of the
    // template arguments from splitting the macro's.
    EXPECT_THROW((SyncManager::RegisterRPC<Call<false, false, false>>()), std::logic_error);

    // Set on the server's hooks only, so the client's own direct run of the call does not stop the
    // client.
    SyncManager::Hooks().OnDebug = [](const std::string&) { SyncManager::Stop(); };
    client.Enter();
    Broadcast().Execute();
    // With a second call on its way, the server may have more to read when the first one's handler
    // stops it.
    Broadcast().Execute();
    ASSERT_TRUE(RunUntil([&] { return client.Enter(), !SyncManager::IsConnected(); }));
    server.Enter();
    EXPECT_FALSE(SyncManager::IsRunning() || SyncManager::IsConnected());

    // Takes the same port, which works only if the stopped server has let go of it. The client
    // then redials by itself.
    AddServer();
    EXPECT_TRUE(RunUntil([&] { return client.Enter(), SyncManager::IsClient(); }));
}

TEST_F(SyncRoles, TheServerKeepsServingThroughDamagedPackets) {
    Define("ball", SyncObject::SpawnType::Both, [](Object& root) -> SyncBehaviour& {
        root.Add<Physics::Collider>(Physics::Shape::Sphere(0.5f));
        root.Add<Physics::RigidBody>();
        auto& syncer = root.Add<RigidbodySyncer>();
        syncer.extrapolatedPrediction = true;
        return syncer;
    });
    Node& server = AddServer();
    Wiretap& vandal = AddWiretap();
    Node& client = AddClient();

    // The vector is 1, 2, 3 as floats, 12 bytes; four of them make the 48 bytes, 0x30, of a ball's
    // motion.
    const std::string vector = " 00 00 80 3F 00 00 00 40 00 00 40 40", motion = vector + vector + vector + vector;
    // Undamaged, these would spawn two objects of peer 1, update both and destroy the second, so
    // damaged copies also meet objects that exist. The 0x7D sets every part of a filter.
    const std::string samples[] = {
        "02 0A 00 00 00 FF FF FF 7F",
        "03 01 00 00 00 04 62 61 6C 6C 01 00 34" + motion + " 00 00 80 3F",
        "03 01 00 00 00 04 62 6F 74 68 01 01 04 01 00 00 00",
        "04 05 00 00 00 01 00 01 00 30" + motion,
        "04 05 00 00 00 01 01 7D 03" + vector + " 00 00 20 41 01 02 01 03 00 04 02 00 00 00",
        "05 07 00 00 00 01 01",
        "07 01 00 00 00 05" + vector,
        "08 09 00 00 00 01 03 00 02 01 61",
    };
    // A fixed seed gives the same damage in every run.
    std::mt19937 random(11);
    Log::SetTerminalLevel(static_cast<Log::Level>(99));
    for (int round = 0; round < 40; ++round) {
        for (size_t i = 0; i < 10 * std::size(samples); ++i) {
            vandal.client.Send(Mutate(FromHex(samples[i % std::size(samples)]), random));
        }
        // An intact debug call with the text "end" closes each round of 80 packets. Hearing it
        // shows that the server got through them and still serves this peer; erasing it makes the
        // next round wait for its own.
        SyncPacket_RPC marker;
        marker.data = FromHex("03 65 6E 64");
        vandal.Send(marker);
        ASSERT_TRUE(RunUntil([&] { return std::erase(server.heard, "end") > 0; }));
    }
    vandal.client.Disconnect();
    // The objects of a peer go when it leaves. Waiting for that keeps them out of the scores
    // compared at the end.
    ASSERT_TRUE(RunUntil([&] { return server.Enter(), SyncObjectManager::EnumerateSyncObjects().empty(); }));
    Flush(server);
    Log::SetTerminalLevel(Log::Level::Warning);
    EXPECT_GT(log.TakeErrors(), 500);

    client.SpawnScore("both", 5);
    // Joins after the spawn, so it must be given the object that is already there.
    AddClient();
    Flush(client);
    for (Node& node : nodes) EXPECT_THAT(node.Scores(), ElementsAre(5));
}

}  // namespace
}  // namespace Testing

/*
 * Tests how replicated objects spawn, sync, get filtered and disappear across a server, its
 * clients and hand-written packets. Most tests change something on one node, flush it and compare
 * the scores seen by each node. The server is peer 0 and newcomers count from 1 in the order they
 * join, which the literal Uids and peer ids rely on. Node calls such as Find and Scores change the
 * current world, so the static SyncManager and Scenes calls depend on which node was used last.
 */
#include "engine/core/scenes.h"
#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_writer.h"
#include "netlib/sync/objects/local_peer_context_setter.h"
#include "netlib/sync/objects/uid_reference.h"
#include "tests/netlib/sync_network.h"
#include "tests/support/hex.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using SyncObjects = SyncNetwork;

// The hex is the object's state; for a Score that is four bytes, lowest first.
SyncPacket_Spawn SpawnPacket(const std::string& name, Uid uid, const std::string& hex) {
    SyncPacket_Spawn packet;
    packet.prefabName = name;
    packet.uid = uid;
    packet.data = FromHex(hex);
    return packet;
}

TEST_F(SyncObjects, ReachLateJoinersAndLeaveWithTheirOwner) {
    Node& server = AddServer();
    std::vector<int64_t> comings;
    // AddServer leaves the server entered, so these hooks are the server's. Arrivals are noted as
    // id and departures as -id.
    SyncManager::Hooks().ServerOnClientEnter = [&](uint64_t id) { comings.push_back(id); };
    SyncManager::Hooks().ServerOnClientLeave = [&](uint64_t id) { comings.push_back(-id); };
    server.SpawnScore("server", 1);
    Node& first = AddClient();
    Score& doomed = first.SpawnScore("client", 2);
    // Peer 1's second object: the first number is the owner and the second counts its objects from
    // 0.
    EXPECT_EQ(first.SpawnScore("client", 3).Uid(), Uid(1, 1));
    Flush(first);

    Node& second = AddClient();
    EXPECT_EQ(second.SpawnScore("both", 4).OwnerPeerId(), 2);
    Flush(second);
    for (Node& node : nodes) EXPECT_THAT(node.Scores(), ElementsAre(1, 2, 3, 4));

    first.Enter();
    doomed.Owner().Destroy();
    Flush(first);
    for (Node& node : nodes) EXPECT_THAT(node.Scores(), ElementsAre(1, 3, 4));

    first.Enter();
    SyncManager::Stop();
    // The owner's departure takes its remaining score, 3, along, which leaves 1 and 4.
    ASSERT_TRUE(RunUntil([&] { return second.Scores().size() == 2; }));
    EXPECT_THAT(server.Scores(), ElementsAre(1, 4));
    EXPECT_THAT(first.Scores(), IsEmpty());
    EXPECT_THAT(comings, ElementsAre(1, 2, -1));
    EXPECT_FALSE(log.Contains("without authority"));

    // Uid (0, 0) is the server's own score. The client removes only its local copy, and the server
    // keeps the object.
    second.Find(Uid(0, 0))->Destroy();
    Flush(second);
    EXPECT_TRUE(log.Contains("Destroyed an object without authority"));
    EXPECT_THAT(server.Scores(), ElementsAre(1, 4));
}

TEST_F(SyncObjects, AreSpawnedOnlyByThoseWhoMay) {
    Node& server = AddNode();
    // Spawned before the server starts, so that the role finds an object already there that only
    // clients may spawn. A Ref turns false once its object is destroyed.
    const Ref<Object> misplaced = server.Spawn("client");
    SyncManager::StartServer(port, Password);
    SyncManager::Hooks().ServerShouldAcceptObjectCreation = [](auto& name, auto&, auto) { return name != "shared"; };
    Node& client = AddClient();
    const Ref<Object> presumptuous = client.Spawn("server");
    // The hook refuses this one, so it lives on at the client alone. That is why 1 shows up in the
    // client's scores and not in the server's.
    client.SpawnScore("shared", 1);
    client.SpawnScore("both", 2);
    Flush(client);
    EXPECT_FALSE(misplaced || presumptuous);

    Wiretap& cheat = AddWiretap();
    // The cheat is peer 2. It tries a template that only the server may spawn, then a Uid in peer
    // 1's name, then to destroy peer 1's object, and then to remove peer 1 altogether.
    cheat.Send(SpawnPacket("server", {2, 0}, "03 00 00 00"));
    cheat.Send(SpawnPacket("both", {1, 9}, "04 00 00 00"));
    SyncPacket_Destroy destroy;
    destroy.uid = {1, 1};
    cheat.Send(destroy);
    SyncPacket_DestroyPeer banish;
    banish.peerId = 1;
    cheat.Send(banish);
    // The only legitimate request, sent last: once it has reached the client, the server has dealt
    // with those before it.
    cheat.Send(SpawnPacket("both", {2, 1}, "05 00 00 00"));
    ASSERT_TRUE(RunUntil([&] { return client.Find(Uid(2, 1)); }));
    EXPECT_THAT(server.Scores(), ElementsAre(2, 5));
    EXPECT_THAT(client.Scores(), ElementsAre(1, 2, 5));
}

TEST_F(SyncObjects, SurviveBadAndRepeatedSpawns) {
    Node& server = AddServer();
    Wiretap& wiretap = AddWiretap();
    wiretap.Send(SpawnPacket("both", {1, 0}, "01 00 00 00"));
    ASSERT_TRUE(RunUntil([&] { return server.Find(Uid(1, 0)); }));
    // The wait above ended in server.Find, so this counts the objects in the server's world.
    const size_t objectCount = Scenes::Get().ObjectCount();

    // The same Uid again updates the existing object, hence the score 2 below. The next two are
    // cut short: one leaves that score as it was, the other must not leave a half-built object
    // behind.
    wiretap.Send(SpawnPacket("both", {1, 0}, "02 00 00 00"));
    wiretap.Send(SpawnPacket("both", {1, 0}, "03"));
    wiretap.Send(SpawnPacket("both", {1, 1}, "04"));
    // Sent last, so that its error marks the point where the other packets have been handled.
    wiretap.Send(SpawnPacket("../../etc/passwd", {1, 2}, ""));
    ASSERT_TRUE(RunUntil([&] { return log.TakeErrors("There is no template") == 1; }));
    EXPECT_EQ(log.TakeErrors("end of data"), 2);
    EXPECT_THAT(server.Scores(), ElementsAre(2));
    EXPECT_EQ(Scenes::Get().ObjectCount(), objectCount);
}

TEST_F(SyncObjects, TakeStateFromThoseWithAuthority) {
    Node &server = AddServer(), &owner = AddClient(), &other = AddClient();
    Score &own = owner.SpawnScore("both", 1), &shared = owner.SpawnScore("shared", 100);
    Flush(owner);
    // Changes the node's own copy first and then sends it, so a refused state stays visible on the
    // sender until a valid one replaces it.
    const auto send = [&](Node& node, const Score& original, int32_t value, SyncOptions options) {
        Score& copy = node.Find(original.Uid())->Require<Score>();
        copy.value = value;
        copy.SyncObject().SyncAllBehaviours(options);
        Flush(node);
    };

    // IgnoreOwnership gets the packet out of a node that isn't the owner, but the server still
    // checks authority and drops it. On the next line it is the other way round: everyone has
    // authority over the shared score, but without the option a non-owner sends nothing.
    send(other, own, 2, {.IgnoreOwnership = true});
    send(other, shared, 101, {});
    EXPECT_THAT(owner.Scores(), ElementsAre(1, 100));
    send(other, shared, 102, {.IgnoreOwnership = true});
    send(server, own, 3, {.IgnoreOwnership = true});
    for (Node& node : nodes) EXPECT_THAT(node.Scores(), ElementsAre(3, 102));

    // The others get the server's view of a state, unless the sender bypasses it.
    server.Find(own.Uid())->Require<Score>().bonusOnReceipt = 10;
    // The server receives 4, adds its bonus and passes on 14. The owner gets no echo and keeps its
    // 4.
    send(owner, own, 4, {});
    EXPECT_THAT(other.Scores(), Contains(14));
    EXPECT_EQ(own.value, 4);
    // With BypassServer the other client gets the 5 as sent, while the server's copy still becomes
    // 15.
    send(owner, own, 5, {.BypassServer = true});
    EXPECT_THAT(other.Scores(), Contains(5));
    EXPECT_THAT(server.Scores(), Contains(15));
}

TEST_F(SyncObjects, GoOnlyWhereTheirFilterSays) {
    Node& server = AddServer();
    std::set<uint64_t> placed;
    SyncManager::Hooks().ServerOnReceiveContextChange = [&](uint64_t id, uint64_t bitmask, Vec3 position) {
        // The server applies the reported context itself, and without this call the filters would
        // have no positions or masks to go by.
        SyncManager::SetPeerContext(id, bitmask, position);
        if (bitmask != 0) placed.insert(id);
    };
    Node& near = AddClient();
    SyncManager::SetPeerContext(1, 0b01, {5, 0, 0});
    Node& far = AddClient();
    Object& avatar = Scenes::Get().Active().AddObject("Avatar");
    avatar.SetPosition({0, 15, 0});
    avatar.Add<LocalPeerContextSetter>();
    Node& sender = AddClient();
    Score& score = sender.SpawnScore("both", 0);
    // This peer never reports a context. In the cases below it passes the bitmask filters and
    // Around with a radius of 10, but not the one with -10.
    const Wiretap& nowhere = AddWiretap();
    ASSERT_TRUE(RunUntil([&] { return placed.size() == 2; }));

    // `near` is peer 1, 5 from the origin with mask 0b01; `far` is peer 2, 15 away. A negative
    // radius selects the peers beyond that distance. Excluding a peer wins over naming it, as
    // ForPeers({1}, {1}) reaches no one, while the last argument of Around adds peer 1 despite its
    // distance.
    const std::pair<SyncFilter, std::string> cases[] = {
        {SyncFilter::ServerOnly, ""},
        {SyncFilter::ForBitmask(0b10), "far nowhere "},
        {SyncFilter::ForBitmask(0b11, {}, {2}), "near nowhere "},
        {SyncFilter::ForPeers({1}), "near "},
        {SyncFilter::ForPeers({1}, {1}), ""},
        {SyncFilter::Around({}, 10), "near nowhere "},
        {SyncFilter::Around({}, -10), "far "},
        {SyncFilter::Around({}, -10, {1}), "near far "},
    };
    for (const auto& [filter, expected] : cases) {
        const size_t syncs = nowhere.Received<SyncPacket_Sync>().size(),
                     calls = nowhere.Received<SyncPacket_RPC>().size();
        sender.Enter();
        // A new value for each case, so that a copy left over from an earlier one can't pass for a
        // delivery.
        ++score.value;
        score.Sync({}, filter);
        Flush(sender);
        // Flush waits only for nodes. The wiretap gets the flush call whatever the filter was, and
        // once that is there, a sync sent before it would be too.
        ASSERT_TRUE(RunUntil([&] { return nowhere.Received<SyncPacket_RPC>().size() > calls; }));

        EXPECT_THAT(server.Scores(), ElementsAre(score.value));
        std::string reached = near.Scores()[0] == score.value ? "near " : "";
        if (far.Scores()[0] == score.value) reached += "far ";
        if (nowhere.Received<SyncPacket_Sync>().size() > syncs) reached += "nowhere ";
        EXPECT_EQ(reached, expected) << "case " << score.value;
    }
    // The filter is for the server to act on and isn't passed on to the receivers.
    for (const auto* packet : nowhere.Received<SyncPacket_Sync>()) EXPECT_FALSE(packet->filter);
}

TEST_F(SyncObjects, AreLinkedToByUid) {
    Node &server = AddServer(), &client = AddClient();
    const auto written = [](Score& target) {
        Uid::Reference<Score> link;
        link.SetValue(&target);
        SchemeSerialization::SchemeWriter writer;
        writer.Write(link);
        return writer.ToBinary();
    };
    // Spawn alone gives the object no Uid yet, so the link is written as empty.
    EXPECT_EQ(ToHex(written(server.Spawn("both").Require<Score>())), "00");
    const Bytes bytes = written(server.SpawnScore("both", 7));
    EXPECT_EQ(ToHex(bytes), "01 00 00");

    client.Enter();
    const auto link = SchemeSerialization::SchemeReader(bytes).Read<Uid::Reference<Score>>();
    // The object hasn't reached the client yet. The link keeps the Uid and looks the object up
    // when asked, so the same link resolves after the flush.
    EXPECT_FALSE(link.HasValue());
    Flush(server);
    // Flush has entered other worlds, and the link is resolved in the current one.
    client.Enter();
    ASSERT_TRUE(link.HasValue());
    EXPECT_EQ(link.Value()->value, 7);
}

}  // namespace
}  // namespace Testing

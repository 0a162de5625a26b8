/*
 * Lets two peer managers talk over real UDP sockets on this machine and checks connecting,
 * delivery, disconnecting and bad networks. Each Endpoint writes down what its listener reports,
 * and handlers run inside PollEvents, so nothing is noted until that manager is polled. PollUntil
 * therefore polls both ends before it checks a condition, and a test with a third endpoint has to
 * poll that one itself. The last test looks only at the thread that a socket pump starts.
 */
#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "platform/udp/peer_manager.h"
#include "platform/udp/socket_pump.h"
#include "tests/support/free_port.h"
#include "tests/support/signal_stacks.h"
#include "tests/support/stepping.h"

namespace Platform {
namespace {

using namespace testing;
using Bytes = std::vector<uint8_t>;

/// A started manager that takes the key "key" and writes down what happens to it.
struct Endpoint : Engine::Tracked {
    explicit Endpoint(TransportSettings settings = {.disconnectTimeout = 30'000, .maxConnectAttempts = 60})
        : manager(listener, std::move(settings)) {
        // The handlers are added before Start, so no event can come ahead of them. Another key,
        // such as "kez", is not accepted.
        listener.OnConnectionRequest.Add(this, [](ConnectionRequest& request) { request.AcceptIfKey("key"); });
        listener.OnPeerConnected.Add(this, [this](const TransportPeer& peer) { peers.push_back(peer); });
        listener.OnPeerDisconnected.Add(this, [this](const TransportPeer&, auto reason) { endings.push_back(reason); });
        listener.OnReceive.Add(this, [this](const TransportPeer&, std::span<const uint8_t> data, DeliveryKind kind) {
            messages.emplace_back(Bytes(data.begin(), data.end()), kind);
        });
        manager.Start();
    }

    // The manager is constructed with the listener, so the listener has to be declared first,
    // which also makes it outlive the manager.
    TransportListener listener;
    PeerManager manager;
    std::vector<TransportPeer> peers;
    std::vector<DisconnectReason> endings;
    std::vector<std::pair<Bytes, DeliveryKind>> messages;
};

class UdpTransport : public Test {
protected:
    bool PollUntil(const std::function<bool()>& condition) {
        return Testing::WaitUntil([&] {
            server.manager.PollEvents();
            client.manager.PollEvents();
            return condition();
        });
    }

    TransportPeer Dial(const std::string& key = "key") {
        return client.manager.Connect("localhost", server.manager.LocalPort(), key);
    }

    TransportPeer Connect() {
        const TransportPeer peer = Dial();
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return nothing.
        // The wait is for the client's view of the connection.
        EXPECT_TRUE(PollUntil([&] { return peer.State() == ConnectionState::Connected; }));
        return peer;
    }

    Endpoint server;
    Endpoint client;
};

TEST_F(UdpTransport, CarriesEveryDeliveryKindAndCountsTheTraffic) {
    const TransportPeer peer = Connect();
    const std::vector<std::pair<Bytes, DeliveryKind>> sent = {{Bytes(), DeliveryKind::ReliableOrdered},
                                                              {Bytes(16000, 2), DeliveryKind::ReliableUnordered},
                                                              {Bytes{3}, DeliveryKind::Sequenced},
                                                              {Bytes{4}, DeliveryKind::Unreliable}};
    for (const auto& [bytes, kind] : sent) peer.Send(bytes, kind);

    ASSERT_TRUE(PollUntil([&] { return server.messages.size() == sent.size(); }));
    // Order holds at most within one delivery kind, so messages of four kinds may arrive in any
    // order.
    EXPECT_THAT(server.messages, UnorderedElementsAreArray(sent));
    // A peer counts the payload alone: 0 + 16000 + 1 + 1 = 16002. The empty message and the large
    // one each count as one of the 4 packets below, while the manager's total also includes what
    // the protocol adds.
    EXPECT_EQ(peer.Statistics().bytesSent, 16002);
    EXPECT_EQ(server.peers.at(0).Statistics().packetsReceived, 4);
    EXPECT_GT(server.manager.Statistics().bytesReceived, 16002);
}

TEST_F(UdpTransport, RefusesAWrongKeyAndDialsOnlyOnceAtATime) {
    const TransportPeer refused = Dial("kez");
    // An attempt to this address is still under way, so the same peer comes back and the right key
    // is not used: the attempt fails with "kez", and there is just one ending.
    EXPECT_EQ(Dial(), refused);
    ASSERT_TRUE(PollUntil([&] { return !client.endings.empty(); }));
    EXPECT_THAT(client.endings, ElementsAre(DisconnectReason::ConnectFailed));
    EXPECT_THAT(server.peers, IsEmpty());

    const TransportPeer accepted = Connect();
    EXPECT_NE(accepted.Id(), refused.Id());
    // Dialling an address that is already connected also returns the existing peer.
    EXPECT_EQ(Dial(), accepted);
    EXPECT_THAT(server.endings, IsEmpty());
}

TEST_F(UdpTransport, DeliversTheLastWordsBeforeADisconnect) {
    const TransportPeer peer = Connect();
    peer.Send(Bytes{1}, DeliveryKind::ReliableOrdered);
    peer.Disconnect();
    // Sent after Disconnect, so it must be dropped without an error, while the message sent before
    // still has to arrive. The count of connected peers falls at once, before any poll.
    peer.Send(Bytes{2}, DeliveryKind::ReliableOrdered);
    EXPECT_EQ(client.manager.ConnectedPeersCount(), 0);

    ASSERT_TRUE(PollUntil([&] { return !server.endings.empty(); }));
    EXPECT_THAT(server.messages, ElementsAre(Pair(Bytes{1}, _)));
    EXPECT_THAT(server.endings, ElementsAre(DisconnectReason::Lost));
    EXPECT_THAT(client.endings, ElementsAre(DisconnectReason::Requested));
}

TEST_F(UdpTransport, GivesUpOnSilence) {
    Endpoint impatient({.disconnectTimeout = 1000, .pingInterval = 50, .maxConnectAttempts = 4, .reconnectDelay = 50});
    const auto hasEndings = [&](size_t count) {
        // PollUntil does not know this third endpoint. The comma operator polls it, then gives the
        // comparison as the result.
        return PollUntil([&] { return impatient.manager.PollEvents(), impatient.endings.size() == count; });
    };
    impatient.manager.Connect("127.0.0.1", Testing::FreePort(), "key");
    // Ports end at 65535, so this cannot be dialled. It has to fail through the same event as the
    // port where nobody answers, not through an exception.
    impatient.manager.Connect("127.0.0.1", 70000, "key");
    ASSERT_TRUE(hasEndings(2));
    EXPECT_THAT(impatient.endings, Each(DisconnectReason::ConnectFailed));

    client.manager.Connect("127.0.0.1", impatient.manager.LocalPort(), "key");
    ASSERT_TRUE(PollUntil([&] { return impatient.manager.PollEvents(), !client.peers.empty(); }));
    // Both ends drop everything, so neither can tell the other that it is leaving. The impatient
    // end gives up first, with a timeout of 1000 against the client's 30'000.
    client.manager.SetSimulation({.lossPercent = 100});
    impatient.manager.SetSimulation({.lossPercent = 100});
    ASSERT_TRUE(hasEndings(3));
    EXPECT_EQ(impatient.endings.back(), DisconnectReason::Lost);
}

TEST_F(UdpTransport, KeepsItsPromisesOnABadNetwork) {
    for (Endpoint* end : {&server, &client}) end->manager.SetSimulation({20, 20, 40});
    const TransportPeer peer = Connect();
    std::map<DeliveryKind, Bytes> arrived;
    // Runs beside the endpoint's own handler and keeps each message's first byte, by kind.
    server.listener.OnReceive.Add(server, [&](auto&, auto data, auto kind) { arrived[kind].push_back(data[0]); });

    Bytes sent;
    ASSERT_TRUE(PollUntil([&] {
        // One value goes out per poll, as both kinds, which spreads the traffic over time. The
        // values 0 to 199 fit a byte without wrapping, so sorted bytes mean that the order was
        // kept.
        if (sent.size() < 200) {
            sent.push_back(static_cast<uint8_t>(sent.size()));
            for (const auto kind : {DeliveryKind::ReliableOrdered, DeliveryKind::Sequenced}) {
                peer.Send(Bytes{sent.back()}, kind);
            }
        }
        return arrived[DeliveryKind::ReliableOrdered].size() == 200;
    }));
    EXPECT_EQ(arrived[DeliveryKind::ReliableOrdered], sent);
    // Sequenced messages may be lost but must not arrive after a newer one. Some have to arrive,
    // and with this much loss not all 200 do.
    EXPECT_THAT(arrived[DeliveryKind::Sequenced], SizeIs(AllOf(Gt(0), Lt(200))));
    EXPECT_TRUE(std::ranges::is_sorted(arrived[DeliveryKind::Sequenced]));
    EXPECT_GE(peer.Ping(), 38);
}

TEST_F(UdpTransport, KeepsTheRestOfAPollWhenAHandlerThrows) {
    const TransportPeer peer = Connect();
    // Added after the recording handler, so a message is written down before this one throws.
    server.listener.OnReceive.Add(server, [](auto&, auto, auto) { throw std::runtime_error("bad"); });
    for (const uint8_t byte : {1, 2, 3}) peer.Send(Bytes{byte}, DeliveryKind::ReliableOrdered);

    size_t errors = 0;
    EXPECT_TRUE(Testing::WaitUntil([&] {
        try {
            server.manager.PollEvents();
        } catch (const std::runtime_error&) {
            // Each throw ends a poll after exactly one more message, so the counts go 1, 2, 3.
            // Messages lost with the exception or handed over twice would break that. PollUntil is
            // not used, as it would let the exception out.
            EXPECT_EQ(server.messages.size(), ++errors);
        }
        return errors == 3;
    }));
}

TEST_F(UdpTransport, HoldsItsPortUntilStopped) {
    const TransportPeer peer = Connect();
    const int port = server.manager.LocalPort();
    PeerManager successor(server.listener, {});
    EXPECT_THROW(successor.Start(port), std::system_error);

    server.manager.Stop();
    EXPECT_NO_THROW(successor.Start(port));
    // This peer belongs to the stopped manager, and sending through it must do no harm. PollUntil
    // goes on polling that manager too.
    server.peers.at(0).Send(Bytes{1}, DeliveryKind::Unreliable);
    EXPECT_TRUE(PollUntil([&] { return peer.State() == ConnectionState::Disconnected; }));
}

// So that a crash on a stack used up there is reported.
TEST(SocketPump, ItsThreadHasASignalStack) {
    const std::set<pid_t> before = Testing::ThreadIds();
    const SocketPump pump(0, {});
    std::vector<pid_t> started;
    // Both sets are sorted, as set_difference requires. What remains are the threads started since
    // the snapshot, here the pump's only one.
    std::ranges::set_difference(Testing::ThreadIds(), before, std::back_inserter(started));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(Testing::GetsASignalStack(started[0]));
}

}  // namespace
}  // namespace Platform

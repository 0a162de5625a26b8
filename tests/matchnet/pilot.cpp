/*
 * Connects a match client to a room on this machine, with simulated loss and latency, and records
 * departures and the loss of the room. The constructor puts client and manager under one new
 * object. Connecting and starting return tasks, and the waits check these again and again until
 * they are done or the time is up.
 */
#include "tests/matchnet/pilot.h"

#include <gtest/gtest.h>

#include "tests/support/stepping.h"

namespace Testing {

Pilot::Pilot(Platform::NetworkSimulation simulation, float pingInterval) {
    _tuning.Load({.PingInterval = pingInterval, .Delay = Delay});
    Instantiate([&](Object& root) {
        Client& client = root.Add<Client>();
        client.simulateLatency = client.simulatePacketLoss = true;
        client.simulationPacketLossChance = simulation.lossPercent;
        client.simulationMinLatency = simulation.minLatency;
        client.simulationMaxLatency = simulation.maxLatency;
        manager = root.Add<NetworkingManager>();
        manager->client = client;
        // The manager keeps a pointer into this pilot, and the listeners below capture it, so a
        // pilot has to stay at one address.
        manager->networkingData = &_tuning;
    });
    manager->OnDisconnected.Add(this, [this] { hasLostTheRoom = true; });
    manager->OnPlayerDisconnected.Add(this, [this](int32_t index) { leavers.push_back(index); });
}

Pilot::~Pilot() {
    manager->client->Transport().Stop();
    manager->Owner().SetActive(false);
}

bool Pilot::Connect(int port) {
    const Task<TransportPeer> connected = manager->Connect("127.0.0.1", port);
    try {
        // Result() is called for its exception: a connection that ended in a TimeoutError gives
        // false, as does a wait that runs out.
        return WaitUntil([&] { return connected.IsDone(); }) && (connected.Result(), true);
    } catch (const TimeoutError&) {
        return false;
    }
}

void Pilot::Join(int port, int32_t index) {
    ASSERT_TRUE(Connect(port));
    _start = manager->Ready(index);
}

std::vector<int32_t> Pilot::WaitForStart() const {
    // Also empty without a Join, as nothing else sets _start.
    if (!_start || !WaitUntil([this] { return _start->IsDone(); })) return {};
    std::vector<int32_t> indexes = _start->Result().playerIndexes;
    std::ranges::sort(indexes);
    return indexes;
}

bool Pilot::WaitUntilHeard() const {
    // A ping on the channel of the events queues up behind them. Ordinary pings never carry a time from before zero.
    const Scope waiting;
    bool isHeard = false;
    manager->client->OnReceive.Add(waiting, [&](const TransportPeer&, ByteView data, DeliveryKind) {
        const Rpc rpc = Rpc::Deserialize<Rpc>(data);
        // The route is checked first, so that other messages are not read as PongArgs, and |=
        // keeps a later ordinary pong from clearing the flag.
        isHeard |= rpc.Route == RoomRoutes::Pong && Rpc::Deserialize<PongArgs>(rpc.Data).PingTimestamp < 0;
    });
    const Rpc ping(RoomRoutes::Ping, 0, Rpc::Serialize(PingArgs(-1)));
    manager->client->Send(Rpc::Serialize(ping), DeliveryKind::ReliableUnordered);
    return WaitUntil([&] { return isHeard; });
}

}  // namespace Testing

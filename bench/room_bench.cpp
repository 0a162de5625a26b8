// The real room program: how long a relay takes beside the least that ENet allows, and what an idle room costs.

#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include "matchnet/models/gameplay_args.h"
#include "matchnet/models/room_args.h"
#include "matchnet/rpc/router.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"

namespace Aerovant::Networking {
namespace {

using Clock = std::chrono::steady_clock;
using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

// Times a snapshot's trip from one client to another through the real room process and through a
// bare ENet forwarder in this process, then measures the processor time and memory of a room that
// nobody joins. The same client code drives both servers over loopback, so the gap between the two
// medians is what the room adds. The clients are served only while one of their methods runs, so
// each expected packet has to be awaited in the order it arrives.
constexpr size_t Channels = 5;
constexpr auto EventChannel = static_cast<uint8_t>(DeliveryKind::ReliableUnordered);
constexpr auto SnapshotChannel = static_cast<uint8_t>(DeliveryKind::Unreliable);

Host NewHost(int port) {
    const ENetAddress address{ENET_HOST_ANY, static_cast<uint16_t>(port)};
    return {enet_host_create(&address, 2, Channels, 0, 0), enet_host_destroy};
}

struct Room {
    Room() {
        if (!process.WaitForOutput("Listening")) throw std::runtime_error(process.Output());
    }

    int port = Testing::FreePort();
    Testing::ChildProcess process{"aerovant-room", {"--port", std::to_string(port)}, {{"MAX_PLAYER_COUNT", "2"}}};
};

/// Hands every packet of one peer to the other, on a thread that does nothing else.
struct BareForwarder {
    void Run(const std::stop_token& stop) const {
        for (ENetEvent event; !stop.stop_requested();) {
            if (enet_host_service(host.get(), &event, 15) <= 0) continue;
            // With a deceleration of 0, ENet doesn't lower the peer's throttle and start dropping
            // unreliable packets when round trips get longer. A dropped snapshot would leave the
            // other client's Await to run out.
            if (event.type == ENET_EVENT_TYPE_CONNECT) enet_peer_throttle_configure(event.peer, 5000, 2, 0);
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            // The comparison is the index of the other peer: a packet from peer 0 gives true, so
            // peer 1, and one from peer 1 gives false, so peer 0.
            enet_peer_send(&host->peers[event.peer == host->peers], event.channelID, event.packet);
            enet_host_flush(host.get());
        }
    }

    int port = Testing::FreePort();
    Host host = NewHost(port);
    // Declared last, so the host exists before the thread uses it, and on destruction the thread
    // is stopped and joined before the host goes.
    std::jthread thread{std::bind_front(&BareForwarder::Run, this)};
};

/// A client without a thread of its own, so that it adds next to nothing to what is measured.
class BareClient {
public:
    explicit BareClient(int port) {
        ENetAddress address{.port = static_cast<uint16_t>(port)};
        enet_address_set_host_ip(&address, "127.0.0.1");
        _peer = enet_host_connect(_host.get(), &address, Channels, 0);
        Await(ENET_EVENT_TYPE_CONNECT);
        // The connect event comes before the acknowledgement that the server waits for has been
        // sent. No thread would send it later, so it goes out here.
        enet_host_flush(_host.get());
    }

    void JoinRoom(int32_t index) {
        Send(0, {1});  // the handshake, with the empty key
        Await(ENET_EVENT_TYPE_RECEIVE);
        Send(EventChannel, Rpc::Serialize(Rpc(RoomRoutes::Ready, 0, Rpc::Serialize(ReadyArgs(index)))));
    }

    void Send(uint8_t channel, const Bytes& bytes) {
        const uint32_t flags = channel == SnapshotChannel ? ENET_PACKET_FLAG_UNSEQUENCED : ENET_PACKET_FLAG_RELIABLE;
        enet_peer_send(_peer, channel, enet_packet_create(bytes.data(), bytes.size(), flags));
        enet_host_flush(_host.get());
    }

    void Await(ENetEventType type) {
        ENetEvent event;
        if (enet_host_service(_host.get(), &event, 5000) <= 0 || event.type != type) {
            throw std::runtime_error("No answer");
        }
        enet_packet_destroy(event.packet);
    }

private:
    Host _host = NewHost(0);
    ENetPeer* _peer;
};

/// Two clients of one server, who take turns at sending.
struct Line {
    explicit Line(int port) : ends{BareClient(port), BareClient(port)} {}

    void Measure(const Bytes& datagram) {
        // The number of samples picks the sender: ends[0] at 0, 2 and 4, ends[1] at 1, 3 and 5.
        // Each end thus also reads its socket every other round, where one that only sent would
        // never take in acknowledgements or pings.
        const size_t sender = microseconds.size() % 2;
        const Clock::time_point start = Clock::now();
        ends[sender].Send(SnapshotChannel, datagram);
        ends[1 - sender].Await(ENET_EVENT_TYPE_RECEIVE);
        microseconds.push_back(ToSeconds(Clock::now() - start) * 1e6);
    }

    double Median() {
        std::ranges::sort(microseconds);
        return microseconds[microseconds.size() / 2];
    }

    std::array<BareClient, 2> ends;
    std::vector<double> microseconds;
};

void RelayLatency(benchmark::State& state) {
    const Room room;
    const BareForwarder forwarder;
    Line throughRoom(room.port), bare(forwarder.port);
    for (const int32_t index : {0, 1}) throughRoom.ends[index].JoinRoom(index);
    // Await takes one event, so a start left in the queue would pass for the first relayed
    // snapshot and end that timing too early.
    for (BareClient& client : throughRoom.ends) client.Await(ENET_EVENT_TYPE_RECEIVE);  // "start"

    const RelayArgs snapshot("J0/sync", Rpc::Serialize(JetSyncArgs()));
    const Bytes datagram = Rpc::Serialize(Rpc(RoomRoutes::Relay, 1, Rpc::Serialize(snapshot)));
    for (auto _ : state) {
        // Alternating the two within one iteration lets changes in the machine's load fall on both
        // alike.
        for (Line* line : {&throughRoom, &bare}) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // the server is asleep, as in a match
            line->Measure(datagram);
        }
    }
    state.counters["room_us"] = throughRoom.Median();
    state.counters["bare_us"] = bare.Median();
    state.counters["ratio"] = throughRoom.Median() / bare.Median();
}
BENCHMARK(RelayLatency)->Iterations(2000);

double ProcessorSeconds(int process) {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double ResidentMegabytes(int process) {
    double size = 0, residentPages = 0;
    // statm counts in pages, total size first and resident second: 2500 resident pages of 4096
    // bytes are 10.24 MB.
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void IdleRoom(benchmark::State& state) {
    constexpr double seconds = 3;
    const Room room;
    std::this_thread::sleep_for(std::chrono::seconds(1));  // past its start-up
    const double before = ProcessorSeconds(room.process.Id());
    for (auto _ : state) std::this_thread::sleep_for(FromSeconds(seconds));
    // Divides by the length of one sleep, so it holds only for a single iteration: 0.015 s of
    // processor time in 3 s is 0.5 percent.
    state.counters["percent_of_core"] = (ProcessorSeconds(room.process.Id()) - before) / seconds * 100;
    state.counters["resident_MB"] = ResidentMegabytes(room.process.Id());
}
BENCHMARK(IdleRoom)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Aerovant::Networking

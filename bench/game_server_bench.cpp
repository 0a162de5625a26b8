// Round trips to a server that answers at once: through the game's client and the game-server library, beside the same
// frames over a bare socket. The ratio is what the client, the library and the hand-over to the main thread add.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/stopwatch.h"
#include "metagame/velora/velora_client.h"
#include "tests/support/wire/frame_socket.h"

namespace {

using namespace Testing;

constexpr int RoundTrips = 2000;

struct Reply {
    int number = 0;
    JSON_FIELDS(number)
};

/// Welcomes each client and answers every request with an empty reply, on a thread of its own.
class Echo {
public:
    ~Echo() {
        _thread.request_stop();
        FrameSocket::Connect(Port());  // which ends the wait for a peer
    }

    int Port() const { return _listener.Port(); }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            FrameSocket peer = _listener.Accept();
            while (const std::optional<Frame> frame = peer.Receive()) {
                if (frame->kind == FrameKind::Handshake) peer.Send({.kind = FrameKind::Welcome, .body = "json"});
                if (frame->kind == FrameKind::Request) peer.Send({FrameKind::Reply, frame->id, "", "{}"});
            }
        }
    }

    FrameSocket _listener = FrameSocket::Listen();
    std::jthread _thread{std::bind_front(&Echo::Serve, this)};
};

/// Runs on the calling thread what the library reports, as the main queue does once a frame, without the frame.
class WaitingQueue final : public Velora::IVeloraQueueDispatcher {
public:
    void Dispatch(Engine::Action action) override {
        const std::lock_guard lock(_mutex);
        _actions.push_back(std::move(action));
        _changed.notify_one();
    }

    void RunNext() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_actions.empty(); });
        const Engine::Action action = std::move(_actions.front());
        _actions.pop_front();
        lock.unlock();
        action();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Engine::Action> _actions;
};

double BareSeconds(int port) {
    FrameSocket socket = FrameSocket::Connect(port);
    socket.Send({.kind = FrameKind::Handshake, .body = "{}"});
    socket.Receive();
    return Bench::SecondsOf([&] {
        for (uint32_t id = 1; id <= RoundTrips; ++id) {
            socket.Send({FrameKind::Request, id, "route", "null"});
            socket.Receive();
        }
    });
}

double ClientSeconds(int port) {
    const auto queue = std::make_shared<WaitingQueue>();
    Velora::VeloraClient client(false, std::nullopt, 10, queue, nullptr);
    client.Connect("127.0.0.1", port, {});
    queue->RunNext();
    if (client.State() != Velora::VeloraClientState::Connected) throw std::runtime_error("Not connected");
    return Bench::SecondsOf([&] {
        for (int count = 0; count < RoundTrips; ++count) {
            client.Request<Reply>("route", {}, nullptr, nullptr, -1);
            queue->RunNext();
        }
    });
}

void GameServerRoundTrip(benchmark::State& state) {
    const Echo echo;
    double bare = 0, library = 0;
    for (auto _ : state) {
        bare += BareSeconds(echo.Port());
        library += ClientSeconds(echo.Port());
    }
    const double runs = static_cast<double>(state.iterations()) * RoundTrips;
    state.counters["bare_us"] = 1e6 * bare / runs;
    state.counters["client_us"] = 1e6 * library / runs;
    state.counters["ratio"] = library / bare;
}
BENCHMARK(GameServerRoundTrip)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

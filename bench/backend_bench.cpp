#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/epoll.h>
#include <unistd.h>

#include "backend/network.h"
#include "backend/storage/database.h"
#include "bench/stopwatch.h"
#include "engine/core/time.h"
#include "tests/support/child_process.h"
#include "tests/support/local_backend.h"
#include "tests/support/wire/game_connection.h"

namespace {

using namespace Testing;
using Clock = std::chrono::steady_clock;

constexpr int PlayerCount = 1000;
constexpr int RequestsPerRun = 10'000;

double SecondsSince(Clock::time_point start) {
    return Engine::ToSeconds(Clock::now() - start);
}

/// Commits a second that each rewrite one row of an account's size, and sync it to the disk.
double BareCommitRate(const std::filesystem::path& folder) {
    constexpr int Commits = 2000;
    Backend::Database database(folder / "bare.sqlite");
    const auto start = Clock::now();
    for (int i = 0; i < Commits; ++i) {
        Backend::Transaction transaction(database);
        transaction.Run("CREATE TABLE IF NOT EXISTS bare (id INTEGER PRIMARY KEY, state TEXT)");
        transaction.Run("REPLACE INTO bare VALUES (?, ?)", i % PlayerCount, fmt::format("{:500}", i));
        transaction.Commit();
    }
    return Commits / SecondsSince(start);
}

/// Logged-in players who take turns to change their flag, which is one committed write each time.
class Crowd {
public:
    explicit Crowd(int port) {
        for (uint32_t i = 0; i < PlayerCount; ++i) {
            _players.emplace_back(port).CreateAccount();
            epoll_event event{.events = EPOLLIN, .data = {.u32 = i}};
            epoll_ctl(_epoll, EPOLL_CTL_ADD, _players.back().Socket().Descriptor(), &event);
            _idle.push_back(i);
        }
    }
    ~Crowd() { close(_epoll); }

    /// Keeps `inFlight` requests under way, and returns how many seconds each took.
    std::vector<double> Run(int requests, size_t inFlight) {
        std::vector<double> latencies;
        for (int sent = 0; std::ssize(latencies) < requests;) {
            while (sent < requests && PlayerCount - _idle.size() < inFlight) SendNext(++sent);
            epoll_event event{};
            if (epoll_wait(_epoll, &event, 1, 60'000) != 1 ||
                _players[event.data.u32].Socket().Receive().value().kind != FrameKind::Reply) {
                throw std::runtime_error("A request failed");
            }
            latencies.push_back(SecondsSince(_sentAt[event.data.u32]));
            _idle.push_back(event.data.u32);
        }
        return latencies;
    }

private:
    void SendNext(uint32_t id) {
        const uint32_t player = _idle.front();
        _idle.pop_front();
        const char* const flag = ++_changes[player] % 2 ? R"({"countryCode":"JP"})" : R"({"countryCode":"FR"})";
        _sentAt[player] = Clock::now();
        _players[player].Socket().Send({FrameKind::Request, id, protos::Routes::ChangeFlag, flag});
    }

    int _epoll = epoll_create1(EPOLL_CLOEXEC);
    std::deque<GameConnection> _players;
    std::deque<uint32_t> _idle;
    std::array<Clock::time_point, PlayerCount> _sentAt;
    std::array<int, PlayerCount> _changes{};
};

void BackendWithAThousandPlayers(benchmark::State& state) {
    Backend::RaiseDescriptorLimit();
    const LocalBackend backend;
    const double bareRate = BareCommitRate(backend.DataFolder());
    Crowd crowd(backend.Port());

    std::vector<double> latencies;
    const auto start = Clock::now();
    for (auto _ : state) latencies = crowd.Run(RequestsPerRun, state.range(0));
    state.counters["requests_per_s"] = RequestsPerRun / SecondsSince(start);

    std::ranges::sort(latencies);
    state.counters["p99_ms"] = 1000 * latencies[latencies.size() * 99 / 100];
    state.counters["bare_commits_per_s"] = bareRate;
}
BENCHMARK(BackendWithAThousandPlayers)
    ->ArgName("in_flight")
    ->Arg(8)
    ->Arg(PlayerCount)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// A handshake's body of about `size` bytes whose one unknown member holds many small containers, each of which closes
/// inside another, or one long text. The backend reads it with the program's JSON reader before any login.
std::string HandshakeBody(const std::string& shape, size_t size) {
    const char* const element = shape == "array_of_empty_objects"  ? "{{}}"
                                : shape == "array_of_empty_arrays" ? "[]"
                                : shape == "object_of_objects"     ? R"("{}":{{}})"
                                                                   : nullptr;
    if (!element) return fmt::format(R"({{"x":"{}"}})", std::string(size - 8, 'x'));
    std::string body = shape == "object_of_objects" ? R"({"x":{)" : R"({"x":[)";
    for (int i = 0; body.size() + 16 < size; ++i) body += fmt::format(fmt::runtime(element), i) + ",";
    body.back() = shape == "object_of_objects" ? '}' : ']';
    return body + "}";
}

/// Seconds from sending a handshake on a connection of its own until the welcome arrives.
double HandshakeSeconds(int port, const std::string& body) {
    FrameSocket socket = FrameSocket::Connect(port);
    const std::string bytes = Pack({.kind = FrameKind::Handshake, .body = body});
    return Bench::SecondsOf([&] {
        socket.SendBytes(bytes);
        const std::optional<Frame> welcome = socket.Receive();
        if (!welcome || welcome->kind != FrameKind::Welcome) throw std::runtime_error("The handshake was refused");
    });
}

/// The page faults that a process has taken so far that read nothing from the disk: each is a page of memory that it
/// touched for the first time since the system gave it.
long MinorFaults(int process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The program's name, in parentheses, may hold spaces. The count is the eighth field after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int i = 0; i < 8; ++i) fields >> field;
    return std::stol(field);
}

/// The backend's cost for a handshake of the largest body a client may send, of a shape, against a flat one of the same
/// size, and against the same shape at a quarter of the size. Medians of handshakes taken in turns, and the backend's
/// page faults for each: a heap that gives memory back and faults it in afresh shows there.
void HandshakeOfAShape(benchmark::State& state, const std::string& shape) {
    constexpr size_t Largest = Platform::GameServer::MaxClientFrameSize - 16;
    constexpr int Rounds = 15;
    const LocalBackend backend;
    const std::map<std::string, std::string> bodies = {{"shape", HandshakeBody(shape, Largest)},
                                                       {"flat", HandshakeBody("flat", Largest)},
                                                       {"quarter", HandshakeBody(shape, Largest / 4)},
                                                       {"flat_quarter", HandshakeBody("flat", Largest / 4)}};
    const int process = backend.Process().Id();
    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, long> faults;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            for (const auto& [name, body] : bodies) {
                const long faultsBefore = MinorFaults(process);
                seconds[name].push_back(HandshakeSeconds(backend.Port(), body));
                faults[name] += MinorFaults(process) - faultsBefore;
            }
        }
    }
    std::map<std::string, double> median;
    for (auto& [name, taken] : seconds) {
        std::ranges::sort(taken);
        median[name] = taken[taken.size() / 2];
        state.counters[name + "_ms"] = 1e3 * median[name];
        state.counters[name + "_faults"] = static_cast<double>(faults[name]) / static_cast<double>(taken.size());
    }
    state.counters["bytes"] = static_cast<double>(bodies.at("shape").size());
    state.counters["times_flat"] = median["shape"] / median["flat"];
    state.counters["times_quarter"] = median["shape"] / median["quarter"];
}
/// Each takes its own medians, so one run of it is enough.
void OnceInRealTime(benchmark::internal::Benchmark* shape) {
    shape->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(HandshakeOfAShape, ArrayOfEmptyObjects, "array_of_empty_objects")->Apply(OnceInRealTime);
BENCHMARK_CAPTURE(HandshakeOfAShape, ArrayOfEmptyArrays, "array_of_empty_arrays")->Apply(OnceInRealTime);
BENCHMARK_CAPTURE(HandshakeOfAShape, ObjectOfObjects, "object_of_objects")->Apply(OnceInRealTime);

}  // namespace

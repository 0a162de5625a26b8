#include "tests/support/local_backend.h"

#include <csignal>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"

namespace Testing {
namespace {

// Below the range from which the system hands out ports, so that no other socket takes one during a restart, and apart
// from those that `FreePort` gives out. A block holds the game server's port, the two after it and the rooms' after
// those.
constexpr int PortsPerBackend = 20;
constexpr int BlockCount = (EndOfTestPorts - FirstBackendPort) / PortsPerBackend;

/// Unlike `WaitUntil` it leaves the world alone, which may not exist yet or any more.
bool Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

/// Claims a block of free ports against all other tests on this machine, by holding an abstract socket named after
/// it.
class LocalBackend::PortLease {
public:
    PortLease() {
        static std::atomic<int> nextBlock = getpid();
        for (int attempt = 0; attempt < BlockCount; ++attempt) {
            _port = FirstBackendPort + nextBlock++ % BlockCount * PortsPerBackend;
            _socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_un name{.sun_family = AF_UNIX};
            fmt::format_to(name.sun_path + 1, "aerovant-test-ports-{}", _port);
            if (bind(_socket, reinterpret_cast<sockaddr*>(&name), sizeof name) == 0 && IsFree()) return;
            close(_socket);
        }
        throw std::runtime_error("No ports are left for a backend");
    }
    PortLease(const PortLease&) = delete;
    ~PortLease() { close(_socket); }

    int Port() const { return _port; }

private:
    /// A program that is not a test may have one of them.
    bool IsFree() const {
        for (int port = _port; port < _port + PortsPerBackend; ++port) {
            if (!IsFreePort(port)) return false;
        }
        return true;
    }

    int _socket = -1;
    int _port = 0;
};

LocalBackend::LocalBackend(BackendOptions options) : options(std::move(options)) {
    for (int attempt = 0; attempt < 5; ++attempt) {  // a program that is not a test may have one of the ports
        _lease = std::make_unique<PortLease>();
        _port = _lease->Port();
        if (TryToStart()) return;
    }
    throw std::runtime_error("The backend does not start: " + _process->Output());
}

LocalBackend::~LocalBackend() {
    Stop();
}

void LocalBackend::Stop() {
    if (!_process) return;
    _process->Signal(SIGTERM);
    const bool hasEnded = Await([this] { return !_process->IsRunning(); });
    EXPECT_TRUE(hasEnded && _process->WaitForExit() == 0) << "The backend did not end cleanly";
    _process.reset();
}

std::filesystem::path LocalBackend::SettingsFile() const {
    return DataFolder() / "client-settings.json";
}

void LocalBackend::Kill() {
    _process.reset();
}

void LocalBackend::Restart() {
    Kill();
    if (!TryToStart()) throw std::runtime_error("The backend does not start again: " + _process->Output());
}

bool LocalBackend::TryToStart() {
    const std::filesystem::path tuningFile = DataFolder() / "tuning.json";
    Engine::Files::WriteAtomically(tuningFile, options.tuning);

    std::vector<std::string> arguments{
        "--data-dir=" + DataFolder().string(),
        "--tuning=" + tuningFile.string(),
        "--serializer=" + options.serializer,
        fmt::format("--port={}", _port),
        fmt::format("--match-size={}", options.matchSize),
        fmt::format("--gather-ms={}", options.gatherMs),
        fmt::format("--max-rooms={}", options.maxRooms),
        fmt::format("--room-wait-ms={}", options.maxRooms > 0 ? options.roomWaitMs : 0),
    };
    if (options.maintenance) arguments.push_back("--maintenance");
    if (options.updateRequired) arguments.push_back("--min-version=9999");
    if (options.developmentRoutes) arguments.push_back("--development-routes");
    const ChildProcess::Environment forRooms{{"MAX_PLAYER_COUNT", fmt::to_string(options.matchSize)},
                                             {"READY_TOLERANCE_SECONDS", fmt::to_string(options.readyTolerance)}};

    _process = std::make_unique<ChildProcess>("aerovant-backend", std::move(arguments), forRooms);
    const auto isReady = [this] { return _process->Output().find("Backend ready") != std::string::npos; };
    return Await([&] { return isReady() || !_process->IsRunning(); }) && isReady();
}

}  // namespace Testing

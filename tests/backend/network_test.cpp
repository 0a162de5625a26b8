#include "backend/network.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/http/http_server.h"
#include "tests/support/free_port.h"
#include "tests/support/local_backend.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

/// A descriptor of the test's own.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open a descriptor");
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_descriptor); }

    int Number() const { return _descriptor; }
    uint64_t Inode() const {
        struct stat status {};
        fstat(_descriptor, &status);
        return status.st_ino;
    }

private:
    int _descriptor;
};

/// A process of the test's own, forked from it, that keeps of its descriptors only the standard ones and `kept`. It
/// waits until it is killed, with this object or with the thread that made it.
class Holder {
public:
    explicit Holder(std::vector<int> kept = {}) {
        std::array<int, 2> ready{};
        if (pipe2(ready.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
        kept.push_back(ready[1]);
        std::ranges::sort(kept);
        const pid_t parent = getpid();
        _id = fork();
        if (_id == 0) {
            unsigned from = STDERR_FILENO + 1;
            for (const int descriptor : kept) {
                if (static_cast<unsigned>(descriptor) > from) close_range(from, descriptor - 1, 0);
                from = std::max(from, static_cast<unsigned>(descriptor) + 1);
            }
            close_range(from, ~0U, 0);
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent || write(ready[1], "", 1) != 1) _exit(1);
            close(ready[1]);
            for (;;) pause();
        }
        close(ready[1]);
        char started = 0;
        const bool hasStarted = _id > 0 && read(ready[0], &started, 1) == 1;
        close(ready[0]);
        if (!hasStarted) throw std::runtime_error("A process of the test did not start");
    }
    Holder(const Holder&) = delete;
    ~Holder() { Kill(); }

    void Kill() {
        if (_id <= 0) return;
        kill(_id, SIGKILL);
        while (waitpid(_id, nullptr, 0) < 0 && errno == EINTR) continue;
        _id = 0;
    }

private:
    pid_t _id = 0;
};

TEST(BackendHolding, FindsTheOneOtherProcessThatHoldsTheSocketAndABackendsLockWhileProcessesEnd) {
    const TempFolder folder;
    const auto lockIn = [&](const char* backend) {
        create_directories(folder.Path() / backend / "backend");
        return Descriptor(open((folder.Path() / backend / "backend/lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600));
    };
    const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const std::unordered_set<uint64_t> sockets = {socket.Inode()};
    const Descriptor ownLock = lockIn("own"), otherLock = lockIn("other"), holderLock = lockIn("holder");

    // The scan reads processes in the order of their ids, which is the order in which they start here, so that each
    // one that must not answer is read before the one that must. This process holds the socket and a lock, but a
    // backend that cannot listen is never the one that has the port. Of the next two, one holds only the socket and the
    // other only a lock: neither is a backend, and the two together are none either.
    const Holder socketOnly({socket.Number()}), lockOnly({otherLock.Number()});
    std::vector<std::unique_ptr<Holder>> ending(100);
    for (auto& process : ending) process = std::make_unique<Holder>();
    Holder holder({socket.Number(), holderLock.Number()});

    // The processes in between end one in each scan, and their descriptors with them: each is read whole, or in part,
    // or after it is gone, when its folder cannot be opened.
    std::atomic<int> scans = 0;
    std::atomic<bool> haveEnded = false;
    const std::jthread ender([&](const std::stop_token& stop) {
        for (auto& process : ending) {
            const int seen = scans;
            while (scans == seen && !stop.stop_requested()) std::this_thread::yield();
            process->Kill();
        }
        haveEnded = true;
    });
    const std::filesystem::path expected = canonical(folder.Path() / "holder");
    while (!haveEnded) {
        const std::optional<std::filesystem::path> found = Backend::BackendHolding(sockets);
        ASSERT_EQ(found, expected) << "in scan " << scans;
        ++scans;
    }

    holder.Kill();
    EXPECT_EQ(Backend::BackendHolding(sockets), std::nullopt);
}

TEST(FailToListen, NamesABackendOnlyForASocketOfTheSameProtocol) {
    // Its game server listens on its port over TCP; its web services and its clock share the next one, over TCP and
    // UDP.
    const LocalBackend running;
    const std::string named = "the backend of " + canonical(running.DataFolder()).string() + " has it";
    const std::string unnamed = "stop the program that has the port";
    struct Case {
        int port;
        Backend::Protocol protocol;
        std::string advice;
    };
    const Case cases[] = {
        {running.Port(), Backend::Protocol::Tcp, named},
        {running.Port() + 1, Backend::Protocol::Udp, named},
        {running.Port(), Backend::Protocol::Udp, unnamed},
    };
    for (const Case& taken : cases) {
        for (const char* address : {"127.0.0.1", "0.0.0.0"}) {
            const std::error_code inUse = make_error_code(std::errc::address_in_use);
            EXPECT_THAT([&] { Backend::FailToListen(address, taken.port, taken.protocol, inUse); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(taken.advice)))
                << address << ":" << taken.port;
        }
    }
}

TEST(HttpServer, SaysWhyItCannotListen) {
    Backend::HttpServer server;
    EXPECT_THAT([&] { server.Start(AddressNotOnThisMachine(), FreePort()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the address is not on this machine")));
}

}  // namespace
}  // namespace Testing

#include "backend/network.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_descriptor); }

    uint64_t Inode() const {
        struct stat status {};
        fstat(_descriptor, &status);
        return status.st_ino;
    }

private:
    int _descriptor;
};

TEST(BackendHolding, FindsTheBackendThatHoldsASocketWhileProcessesEndAndCloseDescriptors) {
    // Each thread of this process is laid out under /proc/self/task as a process is under /proc, with a folder `fd` of
    // the descriptors. Threads begin and end while the scan reads them, and each opens and closes a descriptor.
    std::vector<std::jthread> churn;
    for (int i = 0; i < 2; ++i) {
        churn.emplace_back([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                std::thread([] { Descriptor(open("/dev/null", O_RDONLY | O_CLOEXEC)); }).join();
            }
        });
    }
    const TempFolder folder;
    create_directory(folder.Path() / "backend");
    const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const std::unordered_set<uint64_t> sockets = {socket.Inode()};

    // A process that holds the socket but no backend's lock is no backend.
    for (int scan = 0; scan < 100; ++scan) ASSERT_EQ(Backend::BackendHolding(sockets, "/proc/self/task"), std::nullopt);
    const Descriptor lock(open((folder.Path() / "backend/lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600));
    for (int scan = 0; scan < 100; ++scan) {
        ASSERT_EQ(Backend::BackendHolding(sockets, "/proc/self/task"), canonical(folder.Path()));
    }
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

#include "tests/support/free_port.h"

#include <random>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Testing {
namespace {

template <class Address>
bool Bind(int socket, const Address& address) {
    return bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool IsFree(int port, int type) {
    const int probe = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    const bool isFree = Bind(probe, sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port)});
    close(probe);
    return isFree;
}

/// The claim is a socket with an abstract name, which stays open until the process ends.
bool Claim(int port) {
    sockaddr_un name{.sun_family = AF_UNIX};
    fmt::format_to(name.sun_path + 1, "aerovant-test-port-{}", port);
    const int claim = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (Bind(claim, name)) return true;
    close(claim);
    return false;
}

}  // namespace

bool IsFreePort(int port) {
    return IsFree(port, SOCK_STREAM) && IsFree(port, SOCK_DGRAM);
}

bool IsLocalAddress(const char* address) {
    sockaddr_in bound{.sin_family = AF_INET};
    if (inet_pton(AF_INET, address, &bound.sin_addr) != 1) throw std::invalid_argument(address);
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool isLocal = Bind(probe, bound);
    close(probe);
    return isLocal;
}

int FreePort(int count) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int first = std::uniform_int_distribution(FirstTestPort, FirstBackendPort - count)(random);
        int port = first;
        while (port < first + count && Claim(port) && IsFreePort(port)) ++port;
        if (port == first + count) return first;
    }
    throw std::runtime_error("Found no free port");
}

}  // namespace Testing

/*
 * Finds ports by binding short-lived sockets to them, and keeps test processes apart by claims. A
 * claim is a second socket under a name made from the port, so that a port which looks free is
 * still refused when another test has it.
 */
#include "tests/support/free_port.h"

#include <cerrno>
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
    // The address stays zero, which means every interface, so a socket on any one address makes
    // this fail.
    const bool isFree = Bind(probe, sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port)});
    close(probe);
    return isFree;
}

/// The claim is a socket with an abstract name, which stays open until the process ends.
bool Claim(int port) {
    sockaddr_un name{.sun_family = AF_UNIX};
    // The text starts at index 1. The zero before it makes the name abstract on Linux, so no file
    // is created and the name goes with the socket.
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

std::string AddressNotOnThisMachine() {
    for (const char* network : {"192.0.2", "198.51.100", "203.0.113"}) {
        for (int host = 9; host < 255; host += 16) {
            const std::string address = fmt::format("{}.{}", network, host);
            sockaddr_in bound{.sin_family = AF_INET};
            inet_pton(AF_INET, address.c_str(), &bound.sin_addr);
            const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            // errno is read before close() can change it. Only EADDRNOTAVAIL shows that the
            // address is not ours.
            const bool isAvailable = !Bind(probe, bound) && errno == EADDRNOTAVAIL;
            close(probe);
            if (isAvailable) return address;
        }
    }
    throw std::runtime_error("Every address kept for documentation is one of this machine's");
}

int FreePort(int count) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Both bounds are included: for 3 ports `first` is at most 19,997, and the last port
        // 19,999.
        const int first = std::uniform_int_distribution(FirstTestPort, FirstBackendPort - count)(random);
        int port = first;
        while (port < first + count && Claim(port) && IsFreePort(port)) ++port;
        // A run that broke off leaves its claims open, so those ports are not given out later
        // either.
        if (port == first + count) return first;
    }
    throw std::runtime_error("Found no free port");
}

}  // namespace Testing

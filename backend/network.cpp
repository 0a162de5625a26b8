#include "backend/network.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <sys/resource.h>

namespace Backend {

std::string ReachableAddress(const std::string& listen) {
    std::error_code error;
    const auto address = asio::ip::make_address_v4(listen, error);
    if (error) throw std::invalid_argument("--listen takes an IPv4 address such as 127.0.0.1 or 0.0.0.0");
    if (!address.is_unspecified()) return listen;

    // Connecting a UDP socket sends nothing, but makes the system choose the interface of its default route.
    asio::io_context io;
    asio::ip::udp::socket probe(io);
    probe.connect({asio::ip::make_address_v4("192.0.2.1"), 9}, error);
    if (error) throw std::runtime_error("Cannot tell this machine's address: give it with --public-host");
    return probe.local_endpoint().address().to_string();
}

void FailToListen(const std::string& address, int port) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}: stop the program that has the port, or choose another --port or --listen",
                    address, port));
}

void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace Backend

#include "backend/network.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <asio/error.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Backend {
namespace {

namespace fs = std::filesystem;
using asio::ip::address_v4;
using asio::ip::address_v6;

/// A number that fills `text`, in the given base.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc{} || last != end) return std::nullopt;
    return value;
}

/// The IPv4 address of a socket in the kernel's tables, which write it as 32-bit words in hex, one for IPv4 and four
/// for IPv6, each as the machine holds it in memory. An IPv6 socket on every address takes every IPv4 one too, and one
/// on an IPv4 address mapped into IPv6 takes that address; any other IPv6 socket has none.
std::optional<address_v4> BoundAddress(std::string_view hex) {
    if (hex.size() != 8 && hex.size() != 32) return std::nullopt;
    address_v6::bytes_type bytes{};
    for (size_t word = 0; word < hex.size() / 8; ++word) {
        const std::optional<uint32_t> value = ParseNumber<uint32_t>(hex.substr(8 * word, 8), 16);
        if (!value) return std::nullopt;
        std::memcpy(&bytes[4 * word], &*value, sizeof *value);
    }
    if (hex.size() == 8) return address_v4({bytes[0], bytes[1], bytes[2], bytes[3]});
    const address_v6 bound(bytes);
    if (bound.is_unspecified()) return address_v4::any();
    if (bound.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, bound);
    return std::nullopt;
}

/// The inodes of this user's sockets that keep others from listening on `address:port` over `protocol`: TCP ones that
/// listen, or UDP ones, on that address or on every address; or on any, when `address` is every address. Each line of
/// the kernel's tables reads "sl local-address:port remote-address:port state … uid timeout inode …", with the port in
/// hex.
std::unordered_set<uint64_t> SocketsOn(const address_v4& address, int port, Protocol protocol) {
    std::unordered_set<uint64_t> inodes;
    const std::string user = std::to_string(getuid());
    const bool isTcp = protocol == Protocol::Tcp;
    for (const char* table : isTcp ? std::array{"tcp", "tcp6"} : std::array{"udp", "udp6"}) {
        std::ifstream lines(fs::path("/proc/net") / table);
        std::string line;
        std::getline(lines, line);  // the column names
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
                  inode)) {
                continue;
            }
            const bool listens = !isTcp || state == "0A";
            if (!listens || uid != user) continue;
            const std::string_view where = local;
            const size_t colon = where.find(':');
            if (colon == std::string_view::npos || ParseNumber<int>(where.substr(colon + 1), 16) != port) continue;
            const std::optional<address_v4> bound = BoundAddress(where.substr(0, colon));
            const std::optional<uint64_t> number = ParseNumber<uint64_t>(inode, 10);
            if (bound && number && (*bound == address || bound->is_unspecified() || address.is_unspecified())) {
                inodes.insert(*number);
            }
        }
    }
    return inodes;
}

struct CloseFolder {
    void operator()(DIR* folder) const { closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

/// The folder `name` in the open folder `parent`, or none if it cannot be opened.
Folder OpenFolder(int parent, const char* name) {
    const int descriptor = openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const folder = descriptor < 0 ? nullptr : fdopendir(descriptor);
    if (descriptor >= 0 && !folder) close(descriptor);
    return Folder(folder);
}

/// The inode of a descriptor whose target reads "socket:[inode]".
std::optional<uint64_t> SocketInode(std::string_view target) {
    constexpr std::string_view prefix = "socket:[";
    if (!target.starts_with(prefix) || !target.ends_with(']')) return std::nullopt;
    return ParseNumber<uint64_t>(target.substr(prefix.size(), target.size() - prefix.size() - 1), 10);
}

}  // namespace

std::optional<fs::path> BackendHolding(const std::unordered_set<uint64_t>& inodes) {
    if (inodes.empty()) return std::nullopt;
    const Folder all = OpenFolder(AT_FDCWD, "/proc");
    if (!all) return std::nullopt;
    const std::string self = std::to_string(getpid());
    // Processes end and close descriptors while they are read: what is gone reads as the end of its folder, or cannot
    // be opened and is passed over, as are the processes of other users.
    while (const dirent* const process = readdir(all.get())) {
        const std::string_view id = process->d_name;
        if (!std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) continue;  // not a process
        if (id == self) continue;
        const Folder files = OpenFolder(dirfd(all.get()), fmt::format("{}/fd", id).c_str());
        if (!files) continue;
        bool holds = false;
        std::optional<fs::path> folder;
        std::array<char, PATH_MAX> target{};
        while (!holds || !folder) {
            const dirent* const file = readdir(files.get());
            if (!file) break;
            const ssize_t size = readlinkat(dirfd(files.get()), file->d_name, target.data(), target.size());
            // Nothing for "." and "..", nor for a descriptor that was closed meanwhile; a link that fills the buffer
            // may be cut short.
            if (size <= 0 || size == static_cast<ssize_t>(target.size())) continue;
            const std::string_view link(target.data(), static_cast<size_t>(size));
            if (const std::optional<uint64_t> inode = SocketInode(link)) {
                holds = holds || inodes.contains(*inode);
            } else if (link.ends_with("/backend/lock")) {
                folder = fs::path(link).parent_path().parent_path();
            }
        }
        if (holds && folder) return folder;
    }
    return std::nullopt;
}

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

std::error_code WhyCannotListen(const std::string& address, int port) {
    std::error_code error;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address, error), static_cast<uint16_t>(port));
    if (error) return error;
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io);
    probe.open(endpoint.protocol(), error);
    // As the servers do, so that connections that are still closing on the port do not count.
    if (!error) probe.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) probe.bind(endpoint, error);
    if (!error) probe.listen(asio::socket_base::max_listen_connections, error);
    return error;
}

void FailToListen(const std::string& address, int port, Protocol protocol, std::error_code error) {
    // Asio gives the system's errors a category of its own, which matches none of the portable conditions.
    if (error.category() == asio::system_category()) error.assign(error.value(), std::system_category());
    const std::string cannot =
        fmt::format("Cannot listen on {}:{} ({})", address, port, protocol == Protocol::Tcp ? "TCP" : "UDP");
    if (!error) throw std::runtime_error(cannot + ", though nothing keeps it from that now: start again");
    if (error == std::errc::address_not_available) {
        throw std::runtime_error(cannot + ": the address is not on this machine; choose another --listen");
    }
    if (error == std::errc::permission_denied) {
        throw std::runtime_error(cannot +
                                 ": the port needs rights that this user lacks, as those below 1024 do; "
                                 "choose another --port");
    }
    if (error != std::errc::address_in_use) {
        throw std::runtime_error(fmt::format("{}: {}; choose another --port or --listen", cannot, error.message()));
    }

    // Such as a second player on this machine whose own --data-dir started a backend of its own.
    std::error_code notIpv4;
    const address_v4 asked = asio::ip::make_address_v4(address, notIpv4);  // else every address, which meets any socket
    if (const std::optional<fs::path> running = BackendHolding(SocketsOn(asked, port, protocol))) {
        throw std::runtime_error(
            fmt::format("{}: the backend of {} has it. To play on that one, start the game with "
                        "--settings {}; or choose another --port or --listen",
                        cannot, running->string(), (*running / "client-settings.json").string()));
    }
    throw std::runtime_error(cannot + ": stop the program that has the port, or choose another --port or --listen");
}

void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace Backend

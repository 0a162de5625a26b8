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

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Backend {
namespace {

namespace fs = std::filesystem;

/// A number that fills `text`, in the given base.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc{} || last != end) return std::nullopt;
    return value;
}

/// The inodes of this user's sockets bound to `port`: TCP ones that listen, and UDP ones. Each line of the kernel's
/// tables reads "sl local-address:port remote-address:port state … uid timeout inode …", with the port in hex.
std::unordered_set<uint64_t> SocketsOn(int port) {
    std::unordered_set<uint64_t> inodes;
    const std::string user = std::to_string(getuid());
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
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
            const bool listens = table[0] == 'u' || state == "0A";
            if (!listens || uid != user) continue;
            const std::string_view where = local;
            const size_t colon = where.find(':');
            if (colon == std::string_view::npos || ParseNumber<int>(where.substr(colon + 1), 16) != port) continue;
            if (const std::optional<uint64_t> number = ParseNumber<uint64_t>(inode, 10)) inodes.insert(*number);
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

std::optional<fs::path> BackendHolding(const std::unordered_set<uint64_t>& inodes, const fs::path& processes) {
    if (inodes.empty()) return std::nullopt;
    const Folder all = OpenFolder(AT_FDCWD, processes.c_str());
    if (!all) return std::nullopt;
    // Processes end and close descriptors while they are read: what is gone reads as the end of its folder, or cannot
    // be opened and is passed over, as are the processes of other users.
    while (const dirent* const process = readdir(all.get())) {
        const std::string_view id = process->d_name;
        if (!std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) continue;  // not a process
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

void FailToListen(const std::string& address, int port) {
    // Such as a second player on this machine whose own --data-dir started a backend of its own.
    if (const std::optional<fs::path> running = BackendHolding(SocketsOn(port))) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: the backend of {} has it. To play on that one, "
                        "start the game with --settings {}; or choose another --port or --listen",
                        address, port, running->string(), (*running / "client-settings.json").string()));
    }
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

#include "backend/network.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_set>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <sys/resource.h>
#include <unistd.h>

namespace Backend {
namespace {

namespace fs = std::filesystem;

/// The inodes of this user's sockets bound to `port`: TCP ones that listen, and UDP ones. Each line of the kernel's
/// tables reads "sl local-address remote-address state … uid timeout inode", with the port in hex after the address.
std::unordered_set<std::string> SocketsOn(int port) {
    std::unordered_set<std::string> inodes;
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
            const size_t colon = local.rfind(':');
            int localPort = -1;
            if (colon == std::string::npos ||
                std::from_chars(local.data() + colon + 1, local.data() + local.size(), localPort, 16).ec !=
                    std::errc{}) {
                continue;
            }
            const bool listens = table[0] == 'u' || state == "0A";
            if (localPort == port && listens && uid == user) inodes.insert("socket:[" + inode + "]");
        }
    }
    return inodes;
}

/// The data folder of the backend that holds one of `sockets`, known by the lock that a running backend keeps open in
/// it. Processes of other users cannot be read, and are passed over.
std::optional<fs::path> BackendHolding(const std::unordered_set<std::string>& sockets) {
    // Processes come and go meanwhile, so every step takes its error rather than throwing it.
    std::error_code error, fileError;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end; process.increment(error)) {
        bool holds = false;
        std::optional<fs::path> lock;
        for (fs::directory_iterator file(process->path() / "fd", fileError); !fileError && file != end;
             file.increment(fileError)) {
            std::error_code linkError;
            const fs::path target = fs::read_symlink(file->path(), linkError);
            if (linkError) continue;
            holds = holds || sockets.contains(target.string());
            if (target.filename() == "lock" && target.parent_path().filename() == "backend") lock = target;
        }
        if (holds && lock) return lock->parent_path().parent_path();
    }
    return std::nullopt;
}

}  // namespace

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

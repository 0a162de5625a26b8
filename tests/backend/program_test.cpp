#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/storage/database.h"
#include "engine/core/files.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"
#include "tests/support/local_backend.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using BackendProgram = WorldTest;

TEST_F(BackendProgram, SaysInOneLineWhyItCannotStart) {
    const LocalBackend running;
    const std::string ownFolder = "--data-dir=" + folder.Path().string();
    const std::string badTuning = folder.Path() / "tuning.json";
    Files::WriteAtomically(badTuning, R"({"energy": {"MaxCharges": "five"}})");
    // A damaged file of the backend's own is left for its owner to look at, never replaced by a new one.
    const std::string garbage("\x9f\x00{\"SQLite format 3", 19);
    std::vector<std::filesystem::path> damaged;
    for (const char* file : {"players.sqlite", "secrets.json"}) {
        damaged.push_back(folder.Path() / file / "backend" / file);
        std::filesystem::create_directories(damaged.back().parent_path());
        Files::WriteAtomically(damaged.back(), garbage);
    }
    // One that cannot be read is left as well, here a folder in the place of the secrets.
    const std::filesystem::path unreadable = folder.Path() / "unreadable";
    std::filesystem::create_directories(unreadable / "backend/secrets.json");
    const std::filesystem::path foreign = folder.Path() / "foreign";
    std::filesystem::create_directories(foreign / "backend");
    {
        Backend::Database database(foreign / "backend/players.sqlite");
        Backend::Transaction transaction(database);
        transaction.Run("CREATE TABLE accounts (name TEXT, balance INTEGER)");
        transaction.Commit();
    }

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data-dir=" + running.DataFolder().string()}, "already running"},
        // A backend of ours that has the port is named, with the way to play on it.
        {{ownFolder, fmt::format("--port={}", running.Port())},
         "start the game with --settings " + (canonical(running.DataFolder()) / "client-settings.json").string() +
             "; or choose another --port"},
        {{ownFolder, fmt::format("--port={}", running.Port() - 1)}, "another --port"},
        {{ownFolder, "--listen=nowhere"}, "--listen takes"},
        {{ownFolder, "--serializer=xml"}, "--serializer takes"},
        {{ownFolder, "--tuning=" + badTuning}, "Correct the tuning"},
        {{"--data-dir=" + badTuning}, "another --data-dir"},
        {{"--data-dir=" + (folder.Path() / "players.sqlite").string()}, "players.sqlite: file is not a database"},
        {{"--data-dir=" + (folder.Path() / "secrets.json").string()}, "secrets.json is damaged"},
        {{"--data-dir=" + unreadable.string(), fmt::format("--port={}", FreePort(4))},
         "Cannot read " + (unreadable / "backend/secrets.json").string() + ": Is a directory"},
        {{"--data-dir=" + foreign.string()}, "players.sqlite: no such column"},
    };
    // A backend may run on the default ports, so each case but those of the ports takes ports of its own.
    const std::string freePorts = fmt::format("--port={}", FreePort(3));
    for (auto [arguments, advice] : cases) {
        if (std::ranges::none_of(arguments,
                                 [](std::string_view argument) { return argument.starts_with("--port="); })) {
            arguments.push_back(freePorts);
        }
        ChildProcess backend("aerovant-backend", arguments);
        EXPECT_EQ(backend.WaitForExit(), 1) << advice;
        EXPECT_THAT(backend.Output(), testing::HasSubstr(advice));
        EXPECT_EQ(std::ranges::count(backend.Output(), '\n'), 1) << backend.Output();
    }
    EXPECT_FALSE(exists(folder.Path() / "client-settings.json"));
    for (const auto& file : damaged) EXPECT_EQ(Files::Read(file), garbage) << file;
    EXPECT_TRUE(is_directory(unreadable / "backend/secrets.json"));
}

/// A socket of the test's own on `address:port`: a TCP one that listens, or a UDP one.
class Bound {
public:
    Bound(int type, const char* address, int port) : _socket(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
        sockaddr_in bound{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, address, &bound.sin_addr);
        const int on = 1;  // as the servers' own TCP sockets have it
        if (type == SOCK_STREAM) setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
            (type == SOCK_STREAM && listen(_socket, 1) != 0)) {
            throw std::system_error(errno, std::system_category(), fmt::format("binding {}:{}", address, port));
        }
    }
    Bound(const Bound&) = delete;
    ~Bound() { close(_socket); }

private:
    int _socket;
};

TEST_F(BackendProgram, SaysInOneLineWhyItCannotListen) {
    const std::string elsewhere = AddressNotOnThisMachine();
    const LocalBackend running;
    const int port = running.Port();
    // Another address of this machine, where a program that is no backend has the running backend's port.
    const Bound other(SOCK_STREAM, "127.0.0.2", port);
    const std::string free = fmt::format("--port={}", FreePort(3));
    const std::string taken = fmt::format("--port={}", port);
    // A program that is no backend has the UDP time port of a backend that has just taken the TCP port of the same
    // number for its web services.
    const int clashing = FreePort(3);
    const Bound clock(SOCK_DGRAM, "127.0.0.1", clashing + 1);

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        // The address is the cause, whether another backend of this user has the port or not.
        {{"--listen=" + elsewhere, free}, "the address is not on this machine; choose another --listen"},
        {{"--listen=" + elsewhere, taken},
         fmt::format("Cannot listen on {}:{} (TCP): the address is not on this machine; choose another --listen",
                     elsewhere, port)},
        // A socket on the port keeps a server from it on the same address, or when either one is on every address.
        {{"--listen=127.0.0.2", taken}, "stop the program that has the port"},
        {{"--listen=0.0.0.0", "--public-host=127.0.0.1", taken},
         "the backend of " + canonical(running.DataFolder()).string() + " has it"},
        // Only a socket of the same protocol counts, and never one of the backend's own.
        {{fmt::format("--port={}", clashing)},
         fmt::format("Cannot listen on 127.0.0.1:{} (UDP): stop the program that has the port", clashing + 1)},
    };
    for (auto [arguments, advice] : cases) {
        arguments.push_back("--data-dir=" + folder.Path().string());
        ChildProcess backend("aerovant-backend", arguments);
        EXPECT_EQ(backend.WaitForExit(), 1) << advice;
        EXPECT_THAT(backend.Output(), testing::HasSubstr(advice));
        EXPECT_EQ(std::ranges::count(backend.Output(), '\n'), 1) << backend.Output();
    }
}

}  // namespace
}  // namespace Testing

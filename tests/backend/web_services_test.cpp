/*
 * Drives the backend's web services over real sockets, with the addresses, passwords and
 * certificates that its own settings file gives. HTTP requests pass through `Send`, which adds the
 * account; `Board` builds them for the leaderboard, and `Secure` for the services that are reached
 * with a pinned certificate. The time server is asked over UDP with hand-made datagrams. Some
 * tests change `settings` to try a wrong password, or restart the backend to see what it has kept.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "platform/certificate.h"
#include "platform/client_settings.h"
#include "platform/http.h"
#include "platform/stand_ins/store_receipt.h"
#include "tests/support/hex.h"
#include "tests/support/local_backend.h"
#include "tests/support/wire/game_connection.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Platform;

// Accepts a server only when it offers the public key of the pinned certificate, so a new
// certificate with the same key would still pass. The offered one must also name an issuer other
// than itself.
class Pin final : public Http::CertificateHandler {
public:
    explicit Pin(const std::string& pem) : _key(Certificate::Parse(pem).value().publicKey) {}

    bool ValidateCertificate(std::string_view data) const override {
        const Certificate offered = Certificate::Parse(data).value();
        return offered.publicKey == _key && offered.subjectCommonName != offered.issuerCommonName;
    }

private:
    std::string _key;
};

/// Seconds since 1900, with their fraction, read from eight bytes.
double NtpSeconds(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    // Big-endian fixed point: the upper 32 bits are whole seconds and the lower 32 the fraction,
    // hence the division by 2^32. The bytes 00 00 00 01 80 00 00 00 give 1.5.
    for (uint8_t byte : bytes.first(8)) value = value << 8 | byte;
    return static_cast<double>(value) / 4'294'967'296.0;
}

double NtpSecondsNow() {
    using namespace std::chrono;
    // The system clock counts from 1970; the constant is the number of seconds from 1900 to then.
    return duration<double>(system_clock::now().time_since_epoch()).count() + 2'208'988'800;
}

/// A UDP socket connected to a "host:port".
class DatagramSocket {
public:
    explicit DatagramSocket(const std::string& server) {
        const size_t colon = server.find(':');
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(std::stoi(server.substr(colon + 1))))};
        EXPECT_EQ(inet_pton(AF_INET, server.substr(0, colon).c_str(), &address.sin_addr), 1);
        // Connecting a UDP socket sends nothing, but from here on it receives only what comes from
        // this server's address and port.
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval patience{.tv_sec = 10};  // only a failing test waits that long
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~DatagramSocket() { close(_socket); }

    void Send(const std::vector<uint8_t>& datagram) const { send(_socket, datagram.data(), datagram.size(), 0); }

    std::vector<uint8_t> Receive() const {
        std::vector<uint8_t> datagram(1000);
        // `recv` returns -1 when the wait runs out, which becomes an empty datagram, so a missing
        // reply shows up as a size of 0.
        datagram.resize(std::max<ssize_t>(recv(_socket, datagram.data(), datagram.size(), 0), 0));
        return datagram;
    }

private:
    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
};

class WebServicesTest : public WorldTest {
protected:
    // `account` can be anything with a `username` and a `password`, so the settings of each
    // service are passed as they stand. The request is asynchronous; the call returns only once it
    // is done.
    Http::Response Send(Http::Request request, const auto& account) {
        request.SetBasicAuthentication(account.username, account.password);
        const Task<Http::Response> task = Http::Send(std::move(request));
        EXPECT_TRUE(WaitUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    Http::Response Board(const std::string& method, const std::string& path, const std::string& body = "") {
        const auto& board = settings.leaderboard;
        return Send({fmt::format("http://{}:{}/l/{}", board.host, board.port, path), method, {}, body}, board);
    }

    // An empty body makes this a GET and any other a POST. The password comes from `service`, so a
    // test can change it there before the call.
    Http::Response Secure(const ClientSettings::PinnedService& service, const std::string& path,
                          const std::string& body = "") {
        return Send({.url = service.url + path,
                     .method = body.empty() ? "GET" : "POST",
                     .body = body,
                     .certificateHandler = std::make_shared<Pin>(service.certificates.at(0))},
                    service);
    }

    // New players start with no hard currency, so a balance can only come from the pack. Its two
    // rewards name the same currency under different selectors, which lets the receipt test see
    // that just the 80 are paid as currency.
    LocalBackend backend{{.tuning = R"({"new_player": {"HardCurrency": 0}, "purchasables": {"Iaps": {"pack": [
        {"Quantity": 80, "Selector": "currency", "Currency": {"Type": "hard"}},
        {"Quantity": 5, "Selector": "paint", "Currency": {"Type": "hard"}}]}}})"}};
    // Must stay below `backend`: members are initialised in this order, and the file is there to
    // load only once the backend has written it.
    ClientSettings settings = ClientSettings::Load(backend.SettingsFile());
};

TEST_F(WebServicesTest, ABoardRanksEachPlayerOnceUnderTheLatestName) {
    EXPECT_EQ(Board("PUT", "monday/members/p1:Ann/score", R"({"score":10})").status, 200);
    EXPECT_EQ(Board("PUT", "monday/members/p2:B%2Fo%20b'/score", R"({"score":20})").status, 200);
    // The part before the colon is the player, the rest the name. "Anna" therefore replaces "Ann"
    // instead of adding a third row, and 30 puts her above the 20 of p2.
    EXPECT_EQ(Board("PUT", "monday/members/p1:Anna/score", R"({"score":30})").status, 200);
    EXPECT_EQ(Board("PUT", "monday/members/p3:Cy/score", R"({"score":"many"})").status, 400);
    // The padding is trailing spaces, so the JSON itself is still valid and only its size can be
    // the reason. p3 must not turn up on the board after either refusal.
    EXPECT_EQ(Board("PUT", "monday/members/p3:Cy/score", fmt::format("{:20000}", R"({"score":1})")).status, 413);

    EXPECT_EQ(
        Board("GET", "monday/top/1?pageSize=100").body,
        R"({"members":[{"publicID":"p1:Anna","rank":1,"score":30},{"publicID":"p2:B/o b'","rank":2,"score":20}]})");
    EXPECT_EQ(Board("GET", "monday/top/2?pageSize=1").body,
              R"({"members":[{"publicID":"p2:B/o b'","rank":2,"score":20}]})");
    // A board that nobody has written to is empty, not an error.
    EXPECT_EQ(Board("GET", "tuesday/top/1?pageSize=100").body, R"({"members":[]})");

    settings.leaderboard.password += "x";
    EXPECT_EQ(Board("GET", "monday/top/1?pageSize=100").status, 401);
    EXPECT_EQ(Board("PUT", "monday/members/p1:Ann/score", R"({"score":0})").status, 401);
}

TEST_F(WebServicesTest, TheSettingsFileOpensTimeAndRemoteConfigurationAndOutlivesARestart) {
    using std::filesystem::perms;
    // The file holds the passwords of the services, so only its owner may read it.
    EXPECT_EQ(status(backend.SettingsFile()).permissions(), perms::owner_read | perms::owner_write);
    const auto file = Files::Read(backend.SettingsFile());
    backend.Restart();
    // A game that was started with the file before the restart must be able to go on with the same
    // passwords and certificates.
    EXPECT_EQ(Files::Read(backend.SettingsFile()), file);

    const int64_t before = std::time(nullptr);
    // `Send` needs some account, so a default one is passed: the time is told without the user's
    // own.
    const int64_t told = std::stoll(Send({settings.time.url}, ClientSettings::Leaderboard()).body);
    EXPECT_THAT(told, testing::AllOf(testing::Ge(before), testing::Le(std::time(nullptr) + 1)));

    EXPECT_THAT(Secure(settings.remoteConfig, "/config?region=FR").body, testing::HasSubstr("OrloABTests"));
    // Each service has a password of its own; the leaderboard's does not open this one.
    settings.remoteConfig.password = settings.leaderboard.password;
    EXPECT_EQ(Secure(settings.remoteConfig, "/config").status, 401);
}

TEST_F(WebServicesTest, TheTimeServerAnswersOnlyAClientsRequest) {
    ASSERT_EQ(settings.time.ntpServers.size(), 1);
    const DatagramSocket server(settings.time.ntpServers[0]);
    // The first byte packs two leap bits, three of version and three of mode. 0x23 is 00 100 011:
    // version 4, mode 3, a client.
    const auto request = [](uint8_t firstByte, size_t size = 48) {
        std::vector<uint8_t> datagram(size);
        datagram[0] = firstByte;
        return datagram;
    };
    // Cut short, from a server, symmetric active, of versions 0 and 5, and far too long.
    for (const auto& datagram :
         {request(0x23, 47), request(0x24), request(0x21), request(0x03), request(0x2B), request(0x23, 60'000)}) {
        server.Send(datagram);
    }
    std::vector<uint8_t> asked = request(0x1B, 68);  // version 3, with room for an authenticator
    // The poll interval, which the reply has to repeat.
    asked[2] = 6;
    // The client's transmit time, in bytes 40 to 47. It needn't be a real time, as the server only
    // hands it back; a recognisable pattern shows that it was copied unchanged.
    for (int i = 0; i < 8; ++i) asked[40 + i] = static_cast<uint8_t>(0xA0 + i);
    const double before = NtpSecondsNow();
    server.Send(asked);

    // Replies keep their order on loopback, so a bad request that got one would be seen first.
    const std::vector<uint8_t> reply = server.Receive();
    const double after = NtpSecondsNow();
    // 48 although 68 were sent: the reply has no authenticator.
    ASSERT_EQ(reply.size(), 48);
    EXPECT_EQ(reply[0], 0x1C);  // version 3, server
    EXPECT_EQ(reply[1], 1);
    EXPECT_EQ(reply[2], 6);
    // The reply carries the client's transmit time back as its originate time, in bytes 24 to 31.
    // This is how a client matches a reply to its request.
    EXPECT_EQ(ToHex(std::span(reply).subspan(24, 8)), ToHex(std::span(asked).subspan(40, 8)));
    const double received = NtpSeconds(std::span(reply).subspan(32)), sent = NtpSeconds(std::span(reply).subspan(40));
    EXPECT_LE(received, sent);
    EXPECT_THAT(sent, testing::AllOf(testing::Ge(before - 0.01), testing::Le(after + 0.01)));

    // The same first byte as in the two requests of wrong length above, now with 48 bytes: it was
    // their size that kept them from an answer.
    server.Send(request(0x23));
    EXPECT_EQ(server.Receive().size(), 48);
}

TEST_F(WebServicesTest, AReceiptReachesTheAccountExactlyOnce) {
    const Credentials ann = GameConnection(backend.Port()).CreateAccount();
    const Credentials bob = GameConnection(backend.Port()).CreateAccount();
    const auto redeem = [&](const std::string& order, const std::string& product, const std::string& player) {
        const StoreReceipt receipt{order, product, "token", {{"playerId", player}}};
        return Secure(settings.store, "/receipts", Json::ToText(receipt)).status;
    };

    // These three are refused without using up the order, since the same order is accepted right
    // after them.
    EXPECT_EQ(redeem("order", "no.such.pack", ann.id), 400);
    EXPECT_EQ(redeem("order", "pack", "nobody"), 400);
    EXPECT_EQ(redeem("", "pack", ann.id), 400);
    EXPECT_EQ(redeem("order", "pack", ann.id), 200);
    backend.Restart();
    // The order was recorded on disk, not only in memory. It is spent for everyone, so another
    // player can't redeem it either.
    EXPECT_EQ(redeem("order", "pack", ann.id), 409);
    EXPECT_EQ(redeem("order", "pack", bob.id), 409);

    EXPECT_EQ(GameConnection(backend.Port()).LogIn(ann).playerhardcurrency(), 80);
    EXPECT_EQ(GameConnection(backend.Port()).LogIn(bob).playerhardcurrency(), 0);
}

}  // namespace
}  // namespace Testing

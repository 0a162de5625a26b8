/*
 * Checks how the application's clock gets and keeps a trusted time, with local servers playing the
 * SNTP and HTTP time sources. The tests point the shared client settings at such a server, start
 * or sync the clock, and poll until it is validated or has logged an error. The device's own clock
 * is bent through `deviceClockShift`, so a wrong device time can be told from the server's. The
 * last two tests leave the network out and check the boot time comparison and the date texts.
 */
#include <atomic>

#include <netinet/in.h>
#include <sys/socket.h>

#include "services/clock/app_date_time.h"
#include "services/clock/date_time_extensions.h"
#include "services/clock/ntp_clock.h"
#include "tests/services/modules_test.h"
#include "tests/services/trusted_clock.h"
#include "tests/services/web_server.h"
#include "tests/support/local_backend.h"
#include "tests/support/signal_stacks.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Orlo::DateTimeExtensions;
using Orlo::AppDateTime;
using Packet = std::vector<uint8_t>;

constexpr int64_t ServerSeconds = 1'700'000'000;

/// A UDP socket that the test answers by hand.
class TimeServer {
public:
    TimeServer() {
        // The address asks for port 0, so the kernel picks a free port at the bind. `getsockname`
        // then reads it back, and `Name` needs that real number.
        socklen_t size = sizeof _address;
        EXPECT_EQ(bind(_socket, Raw(_address), size), 0);
        getsockname(_socket, Raw(_address), &size);
    }
    ~TimeServer() { close(_socket); }

    std::string Name() const { return fmt::format("127.0.0.1:{}", ntohs(_address.sin_port)); }

    // Polls without blocking until a datagram arrives. It also notes the sender's address in
    // `_client`, so a request has to be awaited before `Send` has anyone to answer.
    Packet AwaitRequest() {
        Packet request(100);
        ssize_t count = 0;
        socklen_t size = sizeof _client;
        EXPECT_TRUE(WaitUntil([&] {
            return (count = recvfrom(_socket, request.data(), request.size(), MSG_DONTWAIT, Raw(_client), &size)) > 0;
        }));
        // `recvfrom` returns -1 while nothing has come. The clamp turns that into an empty packet,
        // where a plain conversion to an unsigned size would ask for a huge one.
        request.resize(std::max<ssize_t>(count, 0));
        return request;
    }

    void Send(const Packet& reply) { sendto(_socket, reply.data(), reply.size(), 0, Raw(_client), sizeof _client); }

    static Packet Reply(uint8_t firstByte, int64_t unixSeconds, uint8_t fraction = 0) {
        Packet reply(48);
        reply[0] = firstByte;
        // Writes the transmit time in network byte order. NTP counts its seconds from 1900, so the
        // offset to 1970 is added: 1'700'000'000 becomes 3'908'988'800, which still fits the four
        // bytes at 40 to 43.
        for (int i = 0; i < 4; ++i) reply[40 + i] = (unixSeconds + 2'208'988'800) >> (24 - 8 * i);
        // This is the top byte of the binary fraction of a second, so 0x80 means 128/256, or 500
        // ms.
        reply[44] = fraction;
        return reply;
    }

private:
    static sockaddr* Raw(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in _client{};
};

class ClockTest : public ModulesTest {
protected:
    static auto& Sources() { return Platform::ClientSettings::Current().time; }

    /// Far closer than any shift that the tests make, however slow the machine.
    static bool ShowsServerTime() { return abs(AppDateTime::UtcNow() - FromEpoch(ServerSeconds)) < 10min; }

    // Leaves the clock validated by an HTTP answer whose number has a sign and white space around
    // it. The server ends with this method, so later syncs can't reach it.
    void ValidateOverHttp() {
        WebServer server;
        server.Answer(200, fmt::format(" +{}\n", ServerSeconds));
        Sources().url = server.Url();
        ASSERT_TRUE(WaitUntil(AppDateTime::Validated));
    }
};

TEST_F(ClockTest, AsksTheSecondSntpServerFirstAndIgnoresBadReplies) {
    TimeServer first, second;
    Sources().ntpServers = {first.Name(), second.Name()};
    AppDateTime::Initialize();

    Packet expected(48);
    // In NTP's first byte, 0x23 is version 4 with mode 3, a client's request. A server's reply has
    // mode 4, hence 0x24 below.
    expected[0] = 0x23;
    EXPECT_EQ(second.AwaitRequest(), expected);
    // Three replies must be passed over before the good one: one of 47 bytes, one in client mode,
    // and one whose timestamp is zero because the offset cancels out. Taking either of the first
    // two would put the time at five seconds after 1970.
    Packet cut = TimeServer::Reply(0x24, 5);
    cut.pop_back();
    second.Send(cut);
    second.Send(TimeServer::Reply(0x23, 5));
    second.Send(TimeServer::Reply(0x24, -2'208'988'800));
    second.Send(TimeServer::Reply(0x24, ServerSeconds, 0x80));

    ASSERT_TRUE(WaitUntil(AppDateTime::Validated));
    EXPECT_EQ(AppDateTime::NtpClock().ServerTime(), FromEpoch(ServerSeconds) + 500ms);
    EXPECT_TRUE(ShowsServerTime());

    // A further sync moves on to the other server in the list.
    AppDateTime::Instance()->SyncClock();
    EXPECT_EQ(first.AwaitRequest(), expected);
}

// So that a crash on a stack used up there is reported.
TEST_F(ClockTest, TheSntpSocketThreadHasASignalStack) {
    TimeServer server;
    Orlo::Core::Ntp::NtpClock clock({server.Name()});
    std::atomic<int> answer = -1;
    clock.OnReady = [&] { answer = HasASignalStack() ? 1 : 0; };  // on the socket thread
    clock.Sync();
    // The request must be read first, because it gives the server the address that it replies to.
    server.AwaitRequest();
    server.Send(TimeServer::Reply(0x24, ServerSeconds));
    ASSERT_TRUE(WaitUntil([&] { return answer != -1; }));
    EXPECT_EQ(answer, 1);
}

TEST_F(ClockTest, TakesTheBackendsSntpTimeWhenItsHttpTimeFails) {
    LocalBackend backend;
    Platform::ClientSettings::Current() = Platform::ClientSettings::Load(backend.SettingsFile());
    // The backend's SNTP server stays usable while the HTTP address now leads nowhere. The device
    // clock is an hour ahead, so a result within a second of the real time can't have come from
    // the device.
    Sources().url += "/gone";
    deviceClockShift = 1h;
    AppDateTime::Initialize();

    ASSERT_TRUE(WaitUntil(AppDateTime::Validated));
    EXPECT_TRUE(AppDateTime::NtpClock().Ready());
    // The two sources answer independently, so the HTTP failure may come after the validation and
    // is waited for.
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("Core: error while getting remote clock"); }));
    EXPECT_FALSE(AppDateTime::HttpClock().Ready());
    EXPECT_LT(abs(AppDateTime::UtcNow() - std::chrono::system_clock::now()), 1s);
}

TEST_F(ClockTest, KeepsItsValidationOverARestartUnlessTheDeviceClockWasSet) {
    ValidateOverHttp();
    EXPECT_TRUE(ShowsServerTime());

    // The restart keeps the data folder, and the server is gone by now, so the validation can only
    // come from what was stored.
    Restart();
    EXPECT_TRUE(AppDateTime::Validated());
    EXPECT_TRUE(ShowsServerTime());

    // A jump of five hours voids the validation, yet the time shown stays near the server's and
    // doesn't take on the jump.
    deviceClockShift = 5h;
    Restart();
    EXPECT_TRUE(AppDateTime::Invalid());
    EXPECT_TRUE(ShowsServerTime());
}

TEST_F(ClockTest, StandsStillWhenTheDeviceClockIsSetDuringAPause) {
    std::vector<bool> changes;
    AppDateTime::OnValidationChanged().Add(this, [&](bool validated) { changes.push_back(validated); });
    ValidateOverHttp();

    Application::Get().NotifyPause(true);
    const DateTime atPause = AppDateTime::Instance()->LastValidTime();
    deviceClockShift = 1h;
    Application::Get().NotifyPause(false);
    Step(5);

    // After the resume the clock is no longer validated and stays at the last valid time, even
    // over several steps.
    EXPECT_EQ(AppDateTime::UtcNow(), atPause);
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(ClockTest, WaitsOnWhenTheHttpAnswerIsNoTime) {
    WebServer server;
    Sources().url = server.Url();
    const DateTime firstReading = AppDateTime::UtcNow();
    // These are no number at all, the largest 64-bit integer, and a moment some 269 years before
    // 1970. The awaited log line contains the body, so each round waits for its own answer.
    for (const std::string body : {"noon", "9223372036854775807", "-8500000000"}) {
        server.Answer(200, body);
        AppDateTime::Instance()->SyncClock();
        ASSERT_TRUE(WaitUntil([&] { return log.Contains("remote clock: failed to parse text to date " + body); }));
    }
    EXPECT_TRUE(AppDateTime::Invalid());
    EXPECT_EQ(AppDateTime::UtcNow(), firstReading);
}

TEST_F(ClockTest, CountsABootInstantAsMovedFromTenSecondsOn) {
    int64_t bootTime = 1'000'000;
    Platform::Plugins::Find(Platform::PluginClass::DeviceInfo)->Define("getSystemBootTime", [&] { return bootTime; });
    TrustDeviceClock();
    // The limit is exclusive in both directions: 9.9 s still counts as the same boot, 10 s
    // doesn't. Going from +9'900 to -9'900 is a move of 19.8 s, so the second case also shows that
    // a check doesn't replace the stored boot time.
    for (const auto& [moved, isSame] : {std::pair(9'900, true), {-9'900, true}, {10'000, false}, {-10'000, false}}) {
        bootTime = 1'000'000 + moved;
        EXPECT_EQ(Orlo::DateChangedDetector().IsDateSameSinceLastValidation(), isSame) << moved;
    }
}

TEST(DateTimeTexts, ReadBackAndRefuseNonsense) {
    const DateTime instant = FromEpoch(1'704'067'200) + 500ms;
    EXPECT_EQ(ToRoundTripText(instant), "2024-01-01T00:00:00.5000000Z");
    // A text without a zone is read as UTC, and an offset is taken off: 02:30 at +02:30 is
    // midnight UTC.
    for (const char* text : {"2024-01-01T00:00:00.5000000Z", "2024-01-01T00:00:00.5", "2024-01-01T02:30:00.5+02:30"}) {
        EXPECT_EQ(ParseDateTime(text), instant) << text;
    }
    for (const char* text : {"", "2024-02-30T00:00:00Z", "9999-01-01T00:00:00Z", "2024-01-01T00:00:00Zx"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }

    // 26 h are one day and two hours, so the text has a day part, and the sign in front covers the
    // whole span.
    const std::pair<TimeSpan, const char*> spans[]{{0s, "00:00:00"}, {-(26h + 3min + 4500ms), "-1.02:03:04.5000000"}};
    for (const auto& [span, text] : spans) {
        EXPECT_EQ(ToConstantText(span), text);
        EXPECT_EQ(ParseTimeSpan(text), span);
    }
    for (const char* text : {"", "00:61:00", "99999999999999.00:00:00"}) EXPECT_FALSE(ParseTimeSpan(text)) << text;
}

}  // namespace
}  // namespace Testing

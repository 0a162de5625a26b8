/*
 * Asks one time server per Sync over UDP and publishes the transmit time of its reply. Sync picks
 * the server and hands an Exchange to a socket thread, which is started by the first Sync and then
 * kept. There the Exchange resolves the host, sends the request and waits for a reply or the
 * deadline. A good reply goes to Publish, also on that thread, while the owner polls Ready or is
 * told by OnReady.
 */
#include "services/clock/ntp_clock.h"

#include <optional>
#include <span>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include "engine/core/log.h"
#include "engine/core/signal_stack.h"

namespace Orlo::Core::Ntp {
namespace {

namespace chrono = std::chrono;
using asio::ip::udp;

constexpr size_t PacketSize = 48;
constexpr uint8_t ClientRequest = 0x23;  // no leap second, version 4, mode 3
constexpr auto ReplyTimeout = chrono::seconds(15);

uint64_t ReadBigEndian32(std::span<const uint8_t> bytes) {
    return uint64_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

/// Nothing unless the packet is a server's answer with a time in it.
std::optional<Engine::DateTime> TransmitTime(std::span<const uint8_t> reply) {
    constexpr uint8_t ModeMask = 0x07, ServerMode = 4;
    if (reply.size() < PacketSize || (reply[0] & ModeMask) != ServerMode) return std::nullopt;
    // The transmit timestamp is the last eight bytes of the packet: whole seconds since 1900, then
    // a fraction in units of 1/2^32 second. Both are widened to 64 bits, so the products below
    // cannot overflow. A fraction of 0x80000000 gives 2^31 * 1000 >> 32 = 500 milliseconds.
    const uint64_t seconds = ReadBigEndian32(reply.subspan(40)), fraction = ReadBigEndian32(reply.subspan(44));
    if (seconds == 0 && fraction == 0) return std::nullopt;
    constexpr chrono::sys_days Origin = chrono::year(1900) / 1 / 1;
    return Origin + chrono::milliseconds(seconds * 1000 + (fraction * 1000 >> 32));
}

}  // namespace

// The order of the members matters. The thread comes last, so it starts when the context and the
// work guard exist, and it is joined before they are destroyed. The guard keeps run() from
// returning while no exchange is pending.
struct NtpClock::SocketThread {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::jthread thread{[this] {
        Engine::GiveThisThreadASignalStack();
        context.run();
    }};

    // Without the stop, the join that follows in the thread's destructor would wait for ever, as
    // the guard still holds the context open.
    ~SocketThread() { context.stop(); }
};

/// One attempt on one server. Its pending handlers keep it alive.
class NtpClock::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(NtpClock& clock, asio::io_context& context)
        : _clock(clock), _resolver(context), _socket(context), _deadline(context) {}

    void Start(const std::string& host, const std::string& port) {
        _resolver.async_resolve(udp::v4(), host, port, std::bind_front(&Exchange::OnResolved, shared_from_this()));
    }

private:
    void OnResolved(std::error_code error, const udp::resolver::results_type& addresses) {
        if (error) return Engine::Log::Warning("Exception occurred acquiring NTP server: {}", error.message());
        if (addresses.empty()) return Engine::Log::Warning("No NTP server found!");

        _socket.connect(*addresses.begin(), error);
        if (!error) _socket.send(asio::buffer(_packet), 0, error);
        if (error) return;
        _deadline.expires_after(ReplyTimeout);
        // Closing the socket makes the pending receive complete with an error, which ends the
        // exchange. The handler also runs when OnReceived cancels the timer, so the socket is
        // closed early after a success too.
        _deadline.async_wait([self = shared_from_this()](std::error_code ignored) { self->_socket.close(ignored); });
        Receive();
    }

    void Receive() {
        _socket.async_receive(asio::buffer(_packet), std::bind_front(&Exchange::OnReceived, shared_from_this()));
    }

    void OnReceived(std::error_code error, size_t size) {
        if (!error) {
            const std::optional<Engine::DateTime> time = TransmitTime(std::span(_packet).first(size));
            // A packet that is no usable answer is skipped and the wait goes on under the same
            // deadline, which is not extended.
            if (!time) return Receive();
            _clock.Publish(*time);
        }
        _deadline.cancel();
    }

    NtpClock& _clock;
    udp::resolver _resolver;
    udp::socket _socket;
    asio::steady_timer _deadline;
    std::array<uint8_t, PacketSize> _packet{ClientRequest};
};

NtpClock::NtpClock(std::vector<std::string> servers, uint16_t port) : _servers(std::move(servers)), _port(port) {}

NtpClock::~NtpClock() = default;

void NtpClock::Sync() {
    _isReady = false;
    if (_servers.empty()) return;
    // With three servers the calls use the indices 1, 2, 0, 1 and so on; with a single one, 1 % 1
    // stays at 0.
    _lastServer = (_lastServer + 1) % _servers.size();
    const std::string& server = _servers[_lastServer];
    const size_t colon = server.find(':');

    if (!_socketThread) _socketThread = std::make_unique<SocketThread>();
    std::make_shared<Exchange>(*this, _socketThread->context)
        ->Start(server.substr(0, colon), colon == server.npos ? std::to_string(_port) : server.substr(colon + 1));
}

void NtpClock::Publish(Engine::DateTime serverTime) {
    _serverTime = serverTime;
    // The time is stored before the flag is released, so a thread that sees Ready return true also
    // sees this time or a later one.
    _isReady.store(true, std::memory_order_release);
    if (OnReady) Engine::Log::Guarded(OnReady);
}

}  // namespace Orlo::Core::Ntp

/*
 * Answers time requests over UDP from the system clock. The constructor binds the socket and
 * starts the first receive, and each completed receive answers its datagram before it starts the
 * next. So one receive at a time is pending, and `_packet` and `_sender` need no lock.
 */
#include "backend/time/sntp_server.h"

#include <chrono>

#include <fmt/format.h>

#include "backend/network.h"

namespace Backend {
namespace {

using asio::ip::udp;

constexpr size_t HeaderSize = 48;
constexpr uint8_t ClientMode = 3, ServerMode = 4;
constexpr uint8_t Stratum = 1;          // a primary server, whose reference is
constexpr char ReferenceId[] = "LOCL";  // its own clock
constexpr int8_t Precision = -20;       // about a microsecond, as a power of two
constexpr size_t PollOffset = 2, ReferenceIdOffset = 12, ReferenceTimeOffset = 16, OriginateOffset = 24,
                 ReceiveOffset = 32, TransmitOffset = 40;

/// Seconds since 1900 in the high 32 bits, and their fraction in the low ones.
uint64_t NtpTimeNow() {
    using namespace std::chrono;
    constexpr uint64_t UnixEpochFrom1900 = 2'208'988'800;
    const nanoseconds sinceUnixEpoch = system_clock::now().time_since_epoch();
    const auto wholeSeconds = duration_cast<seconds>(sinceUnixEpoch);
    const auto fraction = static_cast<uint64_t>((sinceUnixEpoch - wholeSeconds).count());
    // Half a second is 500'000'000 ns, which gives 2^31 in the low half. The nanoseconds stay
    // below 2^30, so shifting them by 32 cannot overflow.
    return (static_cast<uint64_t>(wholeSeconds.count()) + UnixEpochFrom1900) << 32 | (fraction << 32) / 1'000'000'000;
}

void WriteBigEndian64(uint8_t* at, uint64_t value) {
    for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
}

}  // namespace

SntpServer::SntpServer(asio::io_context& io, const Options& options) : _socket(io) {
    const udp::endpoint address(asio::ip::make_address(options.listen), static_cast<uint16_t>(options.SntpPort()));
    try {
        // `_socket` starts out unopened, so that opening and binding it happen inside the try.
        _socket = udp::socket(io, address);
    } catch (const std::system_error& error) {
        FailToListen(options.listen, options.SntpPort(), Protocol::Udp, error.code());
    }
    Receive();
}

void SntpServer::Describe(const std::string& host, Platform::ClientSettings& settings) const {
    settings.time.ntpServers.push_back(fmt::format("{}:{}", host, _socket.local_endpoint().port()));
}

void SntpServer::Receive() {
    _socket.async_receive_from(asio::buffer(_packet), _sender, [this](std::error_code error, size_t size) {
        // Destroying the socket also ends the pending receive with this error, and the handler may
        // then run after the server is gone, so it must return before it touches a member.
        if (error == asio::error::operation_aborted) return;
        if (!error) Answer(size);
        Receive();
    });
}

void SntpServer::Answer(size_t size) {
    const uint64_t receivedAt = NtpTimeNow();
    const uint8_t version = _packet[0] >> 3 & 0x07, mode = _packet[0] & 0x07;
    // A first byte of 0x23 is version 4, mode 3, and passes. Replies carry mode 4, so two such
    // servers never answer each other.
    if (size < HeaderSize || size == _packet.size() || mode != ClientMode || version < 1 || version > 4) return;

    std::array<uint8_t, HeaderSize> reply{};
    reply[0] = static_cast<uint8_t>(version << 3 | ServerMode);  // no leap second due
    reply[1] = Stratum;
    reply[PollOffset] = _packet[PollOffset];
    reply[3] = static_cast<uint8_t>(Precision);
    std::copy_n(ReferenceId, 4, reply.begin() + ReferenceIdOffset);
    WriteBigEndian64(&reply[ReferenceTimeOffset], receivedAt);
    // The client's own transmit time goes back unchanged, so that it can match the reply to its
    // request.
    std::copy_n(_packet.begin() + TransmitOffset, 8, reply.begin() + OriginateOffset);
    WriteBigEndian64(&reply[ReceiveOffset], receivedAt);
    // Read anew and last, so that the client can subtract the time spent here.
    WriteBigEndian64(&reply[TransmitOffset], NtpTimeNow());

    std::error_code ignored;  // a client that is gone, or a full send buffer: the client asks again
    _socket.send_to(asio::buffer(reply), _sender, 0, ignored);
}

}  // namespace Backend

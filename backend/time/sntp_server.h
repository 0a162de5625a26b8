#pragma once

#include <array>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include "backend/options.h"
#include "platform/client_settings.h"

namespace Backend {

/// Tells SNTP clients the time of this machine's clock, on the thread that runs `io`.
///
/// Only a well-formed client request gets an answer, and the answer is never longer than the request, so that
/// nobody can aim the server's replies at a third party to multiply their traffic.
class SntpServer {
public:
    SntpServer(asio::io_context& io, const Options& options);

    /// Adds this server on `host` to the clients' time servers.
    void Describe(const std::string& host, Platform::ClientSettings& settings) const;

private:
    void Receive();
    void Answer(size_t size);

    asio::ip::udp::socket _socket;
    asio::ip::udp::endpoint _sender;
    std::array<uint8_t, 512> _packet{};  // a datagram that fills it is taken as too long to be a request
};

}  // namespace Backend

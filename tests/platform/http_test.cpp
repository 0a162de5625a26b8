/*
 * Sends real HTTP requests to bare TCP acceptors on the loopback address, so that the test decides
 * how the peer treats each connection. Send hands back a request at once, and the tests wait on
 * IsDone before they read Result, except where a refusal needs no network at all.
 */
#include "platform/http.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>

#include "tests/support/world_test.h"

namespace Testing {
namespace {

namespace Http = Platform::Http;
using namespace std::string_view_literals;
using HttpTest = WorldTest;

TEST_F(HttpTest, ASilentServerTimesOutAndHoldsUpNothingElse) {
    asio::io_context context;
    // Port 0 lets the system choose a free port. Nothing accepts here, yet the kernel completes
    // the handshake for a listening socket, so both requests connect and then wait for a reply.
    const asio::ip::tcp::acceptor silent(context, {asio::ip::address_v4::loopback(), 0});
    const std::string url = fmt::format("http://127.0.0.1:{}", silent.local_endpoint().port());

    const auto patient = Http::Send({.url = url, .timeout = std::chrono::hours(1)});
    const auto hasty = Http::Send({.url = url, .timeout = std::chrono::milliseconds(50)});
    ASSERT_TRUE(WaitUntil([&] { return hasty.IsDone(); }));
    EXPECT_TRUE(hasty.Result().IsNetworkError());
    EXPECT_FALSE(patient.IsDone());
}

TEST_F(HttpTest, AReplyCutOffAsByARestartIsANetworkError) {
    asio::io_context context;
    asio::ip::tcp::acceptor server(context, {asio::ip::address_v4::loopback(), 0});
    const std::string url = fmt::format("http://127.0.0.1:{}", server.local_endpoint().port());

    enum class Cut { BeforeTheReply, InTheBody, WithAReset };
    const std::pair<Cut, const char*> cases[] = {{Cut::BeforeTheReply, "Server returned nothing (no headers, no data)"},
                                                 {Cut::InTheBody, "Transferred a partial file"},
                                                 {Cut::WithAReset, "Failure when receiving data from the peer"}};
    for (const auto& [cut, error] : cases) {
        const auto sending = Http::Send({.url = url});
        asio::ip::tcp::socket connection = server.accept();
        asio::streambuf request;
        // The whole request head is read first, since closing a socket with unread data sends a
        // reset and would turn the first two cases into the third.
        asio::read_until(connection, request, "\r\n\r\n");
        if (cut == Cut::InTheBody) {
            // Promises 9 bytes and sends 4. The sv suffix keeps the literal's closing zero byte
            // out of the buffer.
            asio::write(connection, asio::buffer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{\"a\""sv));
        }
        // A linger time of zero makes close send a reset instead of an orderly end.
        if (cut == Cut::WithAReset) connection.set_option(asio::socket_base::linger(true, 0));
        connection.close();

        ASSERT_TRUE(WaitUntil([&] { return sending.IsDone(); })) << error;
        EXPECT_TRUE(sending.Result().IsNetworkError()) << error;
        EXPECT_EQ(sending.Result().error, error);
    }
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
    const auto file = Http::Send({.url = "file:///proc/self/status"});
    ASSERT_TRUE(WaitUntil([&] { return file.IsDone(); }));
    EXPECT_EQ(file.Result().error, "Unsupported protocol");
    // Read without waiting, so the refusal has to be settled when Send returns.
    EXPECT_EQ(Http::Send({.url = "http://127.0.0.1", .headers = {{"A", "1\r\nB: 2"}}}).Result().error,
              "A header holds a line break");
}

}  // namespace
}  // namespace Testing

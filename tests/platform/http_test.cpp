#include "platform/http.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "tests/support/world_test.h"

namespace Testing {
namespace {

namespace Http = Platform::Http;
using HttpTest = WorldTest;

TEST_F(HttpTest, ASilentServerTimesOutAndHoldsUpNothingElse) {
    asio::io_context context;
    const asio::ip::tcp::acceptor silent(context, {asio::ip::address_v4::loopback(), 0});
    const std::string url = fmt::format("http://127.0.0.1:{}", silent.local_endpoint().port());

    const auto patient = Http::Send({.url = url, .timeout = std::chrono::hours(1)});
    const auto hasty = Http::Send({.url = url, .timeout = std::chrono::milliseconds(50)});
    ASSERT_TRUE(WaitUntil([&] { return hasty.IsDone(); }));
    EXPECT_TRUE(hasty.Result().IsNetworkError());
    EXPECT_FALSE(patient.IsDone());
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
    const auto file = Http::Send({.url = "file:///proc/self/status"});
    ASSERT_TRUE(WaitUntil([&] { return file.IsDone(); }));
    EXPECT_EQ(file.Result().error, "Unsupported protocol");
    EXPECT_EQ(Http::Send({.url = "http://127.0.0.1", .headers = {{"A", "1\r\nB: 2"}}}).Result().error,
              "A header holds a line break");
}

}  // namespace
}  // namespace Testing

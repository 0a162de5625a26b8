#include <atomic>
#include <memory>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/http.h"
#include "tests/services/web_server.h"
#include "tests/support/signal_stacks.h"
#include "tests/support/stepping.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

/// Tells whether the thread that checks the certificate, the HTTP client's, has a signal stack, and trusts nothing.
class SignalStackCheck final : public Platform::Http::CertificateHandler {
public:
    bool ValidateCertificate(std::string_view /*certificateData*/) const override {
        answer = HasASignalStack() ? 1 : 0;
        return false;
    }

    mutable std::atomic<int> answer = -1;
};

class HttpThread : public WorldTest {};

// So that a crash on a stack used up there is reported.
TEST_F(HttpThread, HasASignalStack) {
    const WebServer server(NewServerIdentity());
    const auto check = std::make_shared<SignalStackCheck>();
    const Engine::Task<Platform::Http::Response> response =
        Platform::Http::Send({.url = server.Url(), .certificateHandler = check});
    ASSERT_TRUE(WaitUntil([&] { return response.IsDone(); }));
    EXPECT_EQ(check->answer, 1);
}

}  // namespace
}  // namespace Testing

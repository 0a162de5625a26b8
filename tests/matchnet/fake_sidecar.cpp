/*
 * Runs a small HTTP server on its own thread, which notes each POST and PUT under a lock for the
 * test to wait for.
 */
#include "tests/matchnet/fake_sidecar.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/stepping.h"

namespace Testing {

FakeSidecar::FakeSidecar(int port) : _server(std::make_unique<httplib::Server>()) {
    // Called on the server's threads, hence the lock around the list.
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
        const std::lock_guard lock(_mutex);
        _calls.push_back(fmt::format("{} {} {}", request.method, request.path, request.body));
        response.set_content("{}", "application/json");
    };
    _server->Post(".*", record).Put(".*", record);
    // listen blocks until stop is called, so it needs a thread of its own.
    _thread = std::jthread([this, port] { _server->listen("127.0.0.1", port); });
    EXPECT_TRUE(WaitUntil([this] { return _server->is_running(); }));
}

FakeSidecar::~FakeSidecar() {
    // Makes listen return. The thread is the last member and so is joined first, while the server
    // still exists.
    _server->stop();
}

std::vector<std::string> FakeSidecar::WaitForCalls(size_t count) {
    std::vector<std::string> calls;
    EXPECT_TRUE(WaitUntil([&] {
        const std::lock_guard lock(_mutex);
        // Copies the list under the lock and returns it even if too few calls came.
        return (calls = _calls).size() >= count;
    }));
    return calls;
}

}  // namespace Testing

#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Testing {

/// A room scheduler on loopback that writes down each JSON call as "METHOD path body".
class FakeSidecar {
public:
    explicit FakeSidecar(int port);
    ~FakeSidecar();

    /// All calls so far, once there are at least that many.
    std::vector<std::string> WaitForCalls(size_t count);

private:
    std::unique_ptr<httplib::Server> _server;
    std::mutex _mutex;
    std::vector<std::string> _calls;
    std::jthread _thread;
};

}  // namespace Testing

#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"

namespace Orlo::Core::Ntp {

/// A one-shot SNTP client. Each synchronisation asks the next server of the list, starting with the second.
class NtpClock {
public:
    /// A server is "host", or "host:port" when it does not listen on `port`.
    explicit NtpClock(std::vector<std::string> servers, uint16_t port = 123);
    ~NtpClock();

    /// Returns at once. Without servers it does nothing.
    void Sync();

    /// Whether a reply has been read since the last `Sync`.
    bool Ready() const { return _isReady.load(std::memory_order_acquire); }
    Engine::DateTime ServerTime() const { return _serverTime; }

    /// Runs on the socket thread, so it is set before the first `Sync`.
    Engine::Action OnReady;

private:
    class Exchange;
    struct SocketThread;

    void Publish(Engine::DateTime serverTime);

    std::vector<std::string> _servers;
    uint16_t _port;
    size_t _lastServer = 0;
    std::atomic<Engine::DateTime> _serverTime{};
    std::atomic<bool> _isReady = false;
    std::unique_ptr<SocketThread> _socketThread;  // last, so that it ends first
};

}  // namespace Orlo::Core::Ntp

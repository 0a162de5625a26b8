#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/udp/peer_link.h"

namespace Platform {

class EnetEndpoint;

/// Runs an `EnetEndpoint` on a thread of its own. ENet has no locks, so requests and events cross in queues; and its
/// wait cannot be interrupted, so the thread waits for the socket and for an eventfd that every request signals.
class SocketThread {
public:
    using Link = std::shared_ptr<PeerLink>;

    SocketThread(int port, const TransportSettings& settings);
    SocketThread(const SocketThread&) = delete;
    /// Gives connections that are closing a moment to finish.
    ~SocketThread();

    int Port() const;
    Link Connect(const std::string& address, int port, const std::string& key);
    void Accept(const Link& link);
    void Send(const Link& link, std::span<const uint8_t> message, DeliveryKind kind);
    void Close(const Link& link);
    void SetSimulation(NetworkSimulation simulation);

    size_t QueuedEventCount() const;
    std::optional<LinkEvent> TakeEvent();
    TransportStatistics Traffic() const;

private:
    using Request = std::function<void()>;

    void Post(Request request);
    void Run();
    void RunRequests();
    void Publish(std::vector<LinkEvent> events);
    void Wait(int milliseconds) const;

    const std::function<void()> _onEventsQueued;
    const std::unique_ptr<EnetEndpoint> _endpoint;
    const int _wakeDescriptor;
    bool _isStopping = false;  ///< the thread's own

    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::deque<LinkEvent> _events;
    TransportStatistics _traffic;

    std::thread _thread;
};

}  // namespace Platform

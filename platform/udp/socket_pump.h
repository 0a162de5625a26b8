#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/udp/peer_link.h"

namespace Platform {

class EnetEndpoint;

/// Keeps an `EnetEndpoint` going, usually on a thread of its own. ENet has no locks, so requests and events cross in
/// queues; and its wait cannot be interrupted, so the pump waits for the socket and for an eventfd that requests
/// signal.
class SocketPump {
public:
    using Link = std::shared_ptr<PeerLink>;

    SocketPump(int port, const TransportSettings& settings);
    SocketPump(const SocketPump&) = delete;
    /// Gives connections that are closing a moment to finish.
    ~SocketPump();

    int Port() const;
    Link Connect(const std::string& address, int port, const std::string& key);
    void Accept(const Link& link);
    void Send(const Link& link, std::span<const uint8_t> message, DeliveryKind kind);
    void Close(const Link& link);
    void SetSimulation(NetworkSimulation simulation);

    /// Waits until there is work, or that long at most (-1 is no limit), and does it. For a pump without a thread.
    void Pump(int milliseconds);
    /// Ends the present or the next wait. Any thread may call it.
    void Wake() const;

    size_t QueuedEventCount() const;
    std::optional<LinkEvent> TakeEvent();
    TransportStatistics Traffic() const;

private:
    using Request = std::function<void()>;

    void Post(Request request);
    void RunRequests();
    void Publish(std::vector<LinkEvent> events);
    void Wait(int milliseconds) const;

    const std::unique_ptr<EnetEndpoint> _endpoint;
    const int _wakeDescriptor;
    std::atomic<bool> _isStopping = false;

    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::deque<LinkEvent> _events;
    TransportStatistics _traffic;

    std::thread _thread;
};

}  // namespace Platform

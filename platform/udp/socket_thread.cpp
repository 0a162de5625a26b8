/*
 * Requests from callers become closures in one queue, which the endpoint's thread takes as a batch
 * and runs; the events that servicing yields come back through a second queue until TakeEvent
 * removes them. One mutex guards both queues and the traffic copy. Connect, Send and Close
 * therefore return before the endpoint has acted, and it acts in the order of posting.
 */
#include "platform/udp/socket_thread.h"

#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/udp/enet_endpoint.h"

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds GoodbyeTime(300);

}  // namespace

SocketThread::SocketThread(int port, const TransportSettings& settings)
    : _onEventsQueued(settings.onEventsQueued),
      _endpoint(std::make_unique<EnetEndpoint>(port, settings)),
      _wakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (_wakeDescriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the transport");
    _thread = std::thread(&SocketThread::Run, this);
}

SocketThread::~SocketThread() {
    // Set through the queue, so the flag needs no lock and requests posted earlier still run
    // first.
    Post([this] { _isStopping = true; });
    _thread.join();
    close(_wakeDescriptor);
}

int SocketThread::Port() const {
    return _endpoint->Port();
}

SocketThread::Link SocketThread::Connect(const std::string& address, int port, const std::string& key) {
    const Link link = _endpoint->NewLink();
    link->address = address;
    link->port = port;
    Post([this, link, key] { _endpoint->Connect(link, key); });
    return link;
}

void SocketThread::Accept(const Link& link) {
    Post([this, link] { _endpoint->Accept(*link); });
}

void SocketThread::Send(const Link& link, std::span<const uint8_t> message, DeliveryKind kind) {
    // The bytes are copied because the caller's memory may be gone by the time the request runs.
    Post([this, link, kind, bytes = std::vector(message.begin(), message.end())] {
        _endpoint->Send(*link, bytes, kind);
    });
}

void SocketThread::Close(const Link& link) {
    Post([this, link] { _endpoint->Close(*link); });
}

void SocketThread::SetSimulation(NetworkSimulation simulation) {
    Post([this, simulation] { _endpoint->SetSimulation(simulation); });
}

size_t SocketThread::QueuedEventCount() const {
    const std::lock_guard lock(_mutex);
    return _events.size();
}

std::optional<LinkEvent> SocketThread::TakeEvent() {
    const std::lock_guard lock(_mutex);
    if (_events.empty()) return std::nullopt;
    LinkEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

TransportStatistics SocketThread::Traffic() const {
    const std::lock_guard lock(_mutex);
    return _traffic;
}

void SocketThread::Post(Request request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(std::move(request));
    const bool isFirst = _requests.size() == 1;
    lock.unlock();
    // Only the request that finds the queue empty signals: three posted before the thread takes
    // them cause one wake-up.
    if (isFirst) eventfd_write(_wakeDescriptor, 1);
}

void SocketThread::Run() {
    while (!_isStopping) {
        Wait(_endpoint->MillisecondsUntilDue());
        // Taken after Wait has read the eventfd: a request posted later signals again, whereas
        // reading after taking could swallow its signal.
        RunRequests();
        Publish(_endpoint->Service());
    }
    // Requests are no longer run here, and the events of these last rounds are dropped.
    for (const auto deadline = Clock::now() + GoodbyeTime; _endpoint->IsSayingGoodbye() && Clock::now() < deadline;) {
        Wait(_endpoint->MillisecondsUntilDue());
        _endpoint->Service();
    }
}

void SocketThread::RunRequests() {
    std::unique_lock lock(_mutex);
    const std::vector<Request> requests = std::exchange(_requests, {});
    lock.unlock();
    // Run without the lock, since a request that posts another would otherwise block on it for
    // good.
    for (const Request& request : requests) request();
}

void SocketThread::Publish(std::vector<LinkEvent> events) {
    std::unique_lock lock(_mutex);
    std::ranges::move(events, std::back_inserter(_events));
    _traffic = _endpoint->Traffic();
    lock.unlock();
    // Moving the elements out left the vector's size unchanged, so this still tells whether there
    // were events. One call covers the whole batch.
    if (!events.empty() && _onEventsQueued) _onEventsQueued();
}

void SocketThread::Wait(int milliseconds) const {
    pollfd sources[] = {{_wakeDescriptor, POLLIN}, {_endpoint->Socket(), POLLIN}};
    poll(sources, std::size(sources), milliseconds);
    eventfd_t count = 0;
    // The eventfd stays readable until it is read; one read clears whatever count has built up.
    if (sources[0].revents) eventfd_read(_wakeDescriptor, &count);
}

}  // namespace Platform

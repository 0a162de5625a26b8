/*
 * Carries requests to the endpoint and events back, so that ENet is serviced by one thread at a
 * time. Callers queue closures with `Post`; each `Pump` round waits, runs them, services the
 * endpoint and publishes its events and totals. `_mutex` guards the two queues and the copied
 * totals, not the endpoint itself.
 */
#include "platform/udp/socket_pump.h"

#include <system_error>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/core/signal_stack.h"
#include "platform/udp/enet_endpoint.h"

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds GoodbyeTime(300);

}  // namespace

SocketPump::SocketPump(int port, const TransportSettings& settings)
    : _endpoint(std::make_unique<EnetEndpoint>(port, settings)),
      _wakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (_wakeDescriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the transport");
    if (!settings.hasOwnThread) return;
    // Started last, when everything that the thread uses exists.
    _thread = std::thread([this] {
        Engine::GiveThisThreadASignalStack();
        while (!_isStopping) Pump(-1);
    });
}

SocketPump::~SocketPump() {
    // Set before the wake-up, so that the woken thread sees it and leaves its loop. After the join
    // this thread may use the endpoint itself.
    _isStopping = true;
    Wake();
    if (_thread.joinable()) _thread.join();

    const Clock::time_point deadline = Clock::now() + GoodbyeTime;
    // Runs the closes that are still queued; until then the endpoint would not know that it has
    // goodbyes to say.
    Pump(0);
    while (_endpoint->IsSayingGoodbye() && Clock::now() < deadline) Pump(-1);
    close(_wakeDescriptor);
}

int SocketPump::Port() const {
    return _endpoint->Port();
}

SocketPump::Link SocketPump::Connect(const std::string& address, int port, const std::string& key) {
    const Link link = _endpoint->NewLink();
    link->address = address;
    link->port = port;
    // The address is filled in before posting, as the pump may read it at once. A failure arrives
    // later as an event.
    Post([this, link, key] { _endpoint->Connect(link, key); });
    return link;
}

void SocketPump::Accept(const Link& link) {
    Post([this, link] { _endpoint->Accept(*link); });
}

void SocketPump::Send(const Link& link, std::span<const uint8_t> message, DeliveryKind kind) {
    // Copies the bytes, because the caller's buffer need not outlive this call.
    Post([this, link, kind, bytes = std::vector(message.begin(), message.end())] {
        _endpoint->Send(*link, bytes, kind);
    });
}

void SocketPump::Close(const Link& link) {
    Post([this, link] { _endpoint->Close(*link); });
}

void SocketPump::SetSimulation(NetworkSimulation simulation) {
    Post([this, simulation] { _endpoint->SetSimulation(simulation); });
}

void SocketPump::Pump(int milliseconds) {
    const int due = _endpoint->MillisecondsUntilDue();
    // -1 stands for no limit, so the larger value wins if either is negative: -1 and 15 give 15.
    // Otherwise the shorter wait does: 100 and 15 give 15.
    Wait(milliseconds < 0 || due < 0 ? std::max(milliseconds, due) : std::min(milliseconds, due));
    // Before the service, so that what the requests send leaves in the same round.
    RunRequests();
    Publish(_endpoint->Service());
}

void SocketPump::Wake() const {
    eventfd_write(_wakeDescriptor, 1);
}

size_t SocketPump::QueuedEventCount() const {
    const std::lock_guard lock(_mutex);
    return _events.size();
}

std::optional<LinkEvent> SocketPump::TakeEvent() {
    const std::lock_guard lock(_mutex);
    if (_events.empty()) return std::nullopt;
    LinkEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

TransportStatistics SocketPump::Traffic() const {
    const std::lock_guard lock(_mutex);
    return _traffic;
}

void SocketPump::Post(Request request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(std::move(request));
    const bool isFirst = _requests.size() == 1;
    lock.unlock();
    // One signal covers the batch, since `RunRequests` takes all that has gathered.
    if (isFirst) Wake();
}

void SocketPump::RunRequests() {
    std::unique_lock lock(_mutex);
    const std::vector<Request> requests = std::exchange(_requests, {});
    lock.unlock();
    // Run without the lock, so a slow request, such as a name lookup, does not block those who
    // post.
    for (const Request& request : requests) request();
}

void SocketPump::Publish(std::vector<LinkEvent> events) {
    const std::lock_guard lock(_mutex);
    std::ranges::move(events, std::back_inserter(_events));
    _traffic = _endpoint->Traffic();
}

void SocketPump::Wait(int milliseconds) const {
    pollfd sources[] = {{_wakeDescriptor, POLLIN}, {_endpoint->Socket(), POLLIN}};
    poll(sources, std::size(sources), milliseconds);
    eventfd_t count = 0;
    // Reading resets the counter, however many wake-ups it holds. Left unread, it would end all
    // later waits at once.
    if (sources[0].revents) eventfd_read(_wakeDescriptor, &count);
}

}  // namespace Platform

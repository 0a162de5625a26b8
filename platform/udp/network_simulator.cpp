/*
 * Hooks into ENet's receive path to lose or delay datagrams. `Admit` sees each arrival and passes
 * it, drops it or stores it in `_held` by due time; `ReleaseDueDatagrams` moves what is due to
 * `_due` and sends a token for each, which `SwapInDueDatagram` trades for the oldest one waiting.
 */
#include "platform/udp/network_simulator.h"

#include <algorithm>

#include <netinet/in.h>

namespace Platform {

void NetworkSimulator::ReleaseDueDatagrams() {
    // ENet's callback has no context argument, but a thread services one host at a time.
    static thread_local NetworkSimulator* current = nullptr;
    current = this;
    // Returning 1 tells ENet that the datagram is dealt with; 0 lets it carry on.
    _host.intercept = [](ENetHost*, ENetEvent*) { return current->Admit() ? 0 : 1; };

    while (!_held.empty() && _held.begin()->first <= Clock::now()) {
        _due.push_back(std::move(_held.extract(_held.begin()).mapped()));
        uint8_t token = 0;
        const ENetBuffer buffer{&token, sizeof token};
        const ENetAddress self = OwnAddress();
        enet_socket_send(_host.socket, &self, &buffer, 1);
    }
}

std::optional<int> NetworkSimulator::MillisecondsUntilDue() const {
    if (_held.empty()) return std::nullopt;
    // Rounded up, since 0.4 ms cut to 0 would make the caller spin until the time came.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_held.begin()->first - Clock::now());
    return std::max(static_cast<int>(left.count()), 0);
}

ENetAddress NetworkSimulator::OwnAddress() const {
    // ENet keeps the host in network byte order but the port in the machine's own.
    return {htonl(INADDR_LOOPBACK), _host.address.port};
}

bool NetworkSimulator::Admit() {
    const ENetAddress sender = _host.receivedAddress, self = OwnAddress();
    if (sender.host == self.host && sender.port == self.port) return SwapInDueDatagram();

    const auto draw = [this](int min, int max) { return std::uniform_int_distribution(min, max)(_random); };
    // A loss of 5 drops the draws 1 to 5; 0 drops none and 100 everything.
    if (draw(1, 100) <= _simulation.lossPercent) return false;
    // The distribution needs its bounds in order: a minimum of 80 with a maximum of 50 becomes 50.
    const int latency = draw(std::min(_simulation.minLatency, _simulation.maxLatency), _simulation.maxLatency);
    if (latency <= 0) return true;
    _held.emplace(Clock::now() + std::chrono::milliseconds(latency),
                  Datagram{sender, {_host.receivedData, _host.receivedData + _host.receivedDataLength}});
    return false;
}

bool NetworkSimulator::SwapInDueDatagram() {
    if (_due.empty()) return false;
    const Datagram& datagram = _due.front();
    _host.receivedAddress = datagram.sender;
    _host.receivedDataLength = datagram.bytes.size();
    std::ranges::copy(datagram.bytes, _host.receivedData);  // the buffer that it was first read into
    _due.pop_front();
    --_host.totalReceivedPackets;  // the token is no traffic
    --_host.totalReceivedData;
    return true;
}

}  // namespace Platform

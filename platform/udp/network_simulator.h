#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include <enet/enet.h>

#include "platform/udp/transport_settings.h"

namespace Platform {

/// Drops and delays the datagrams that reach an ENet host, before ENet sees them.
///
/// ENet can only be handed a datagram in place of one that it has just read. So for each held datagram that falls
/// due, the socket sends itself a token, and the held one is swapped in when the token arrives.
class NetworkSimulator {
public:
    explicit NetworkSimulator(ENetHost& host) : _host(host) {}

    void Set(NetworkSimulation simulation) { _simulation = simulation; }
    /// To be called before each service of the host, on the thread that services it.
    void ReleaseDueDatagrams();
    /// Nothing while no datagram is held.
    std::optional<int> MillisecondsUntilDue() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        ENetAddress sender;
        std::vector<uint8_t> bytes;
    };

    ENetAddress OwnAddress() const;
    /// Whether ENet is to go on with the host's received datagram.
    bool Admit();
    bool SwapInDueDatagram();

    ENetHost& _host;
    NetworkSimulation _simulation;
    std::minstd_rand _random{std::random_device()()};
    std::multimap<Clock::time_point, Datagram> _held;
    std::deque<Datagram> _due;
};

}  // namespace Platform

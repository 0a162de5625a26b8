#pragma once

#include <cstdint>

namespace Platform {

/// The values are the transport's channel numbers.
enum class DeliveryKind : uint8_t {
    ReliableOrdered = 1,
    ReliableUnordered = 2,
    Sequenced = 3,  ///< may be lost, and is dropped when a newer message came first
    Unreliable = 4,
};

/// Mistreats the datagrams that reach an endpoint, acknowledgements included. What it sends leaves untouched.
struct NetworkSimulation {
    int lossPercent = 0;
    int minLatency = 0;  ///< ms
    int maxLatency = 0;  ///< ms
};

/// Times are milliseconds.
struct TransportSettings {
    int disconnectTimeout = 5000;
    int pingInterval = 1000;
    /// How often resends and time-outs are looked after. Sending and receiving never wait for it.
    int updateTime = 15;
    int maxConnectAttempts = 10;
    int reconnectDelay = 500;
    /// Connected peers and those in mid-handshake together. While all are taken, callers get no answer.
    int peerSlots = 64;
    NetworkSimulation simulation;
    /// Without one, the transport works only inside `PeerManager::Wait`. That suits an owner who is never busy for
    /// long, and saves every message two hand-overs between threads.
    bool hasOwnThread = true;
};

/// Totals since the start. An endpoint counts whole datagrams, a peer only the messages inside them.
struct TransportStatistics {
    uint64_t packetsSent = 0;
    uint64_t packetsReceived = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
    int packetLossPercent = 0;  ///< of reliable packets, smoothed
};

}  // namespace Platform

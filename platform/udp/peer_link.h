#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/udp/transport_peer.h"

namespace Platform {

class PeerManager;

/// One connection, as a `PeerManager` and its socket pump share it.
struct PeerLink {
    int32_t id = 0;
    /// Whom we dialled; empty for a peer that called us.
    std::string address;
    int port = 0;

    // The polling thread's own.
    PeerManager* manager = nullptr;  ///< null once the peer is disconnected
    ConnectionState state = ConnectionState::Connecting;
    TransportStatistics traffic;
    std::any tag;

    // Kept current by the socket pump.
    std::atomic<int> roundTrip = 0;
    std::atomic<int> lossPercent = 0;
};

/// What the socket pump has to tell the polling thread.
struct LinkEvent {
    enum class Type { Requested, Accepted, Received, Ended };

    Type type;
    std::shared_ptr<PeerLink> link;
    std::vector<uint8_t> data;  ///< the connection key, or the message
    DeliveryKind kind{};
};

}  // namespace Platform

#pragma once

#include <any>
#include <memory>
#include <span>

#include "platform/udp/transport_settings.h"

namespace Platform {

struct PeerLink;

enum class ConnectionState { Connecting, Connected, Disconnected };

/// A handle to one connection of a `PeerManager`, for the thread that polls it. It stays safe to use after both have
/// ended, and a new connection to the same place is another peer.
class TransportPeer {
public:
    static constexpr size_t MaxMessageSize = 256 * 1024;

    explicit TransportPeer(std::shared_ptr<PeerLink> link) : _link(std::move(link)) {}

    /// Never reused by its manager.
    int32_t Id() const;
    ConnectionState State() const;
    /// The smoothed round trip in milliseconds.
    int Ping() const;
    TransportStatistics Statistics() const;
    /// For the owner of the manager to use as it likes.
    std::any& Tag() const;

    /// Does nothing unless connected. Throws for a message above `MaxMessageSize`.
    void Send(std::span<const uint8_t> message, DeliveryKind kind) const;
    /// What was sent before still arrives. The peer counts as gone at once, and the next poll reports it.
    void Disconnect() const;

    bool operator==(const TransportPeer&) const = default;

private:
    std::shared_ptr<PeerLink> _link;
};

}  // namespace Platform

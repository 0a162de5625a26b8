/*
 * Answers from the fields of the shared link, and passes sends and disconnects to its manager.
 */
#include "platform/udp/transport_peer.h"

#include "platform/udp/peer_link.h"
#include "platform/udp/peer_manager.h"

namespace Platform {

int32_t TransportPeer::Id() const {
    return _link->id;
}

ConnectionState TransportPeer::State() const {
    return _link->state;
}

int TransportPeer::Ping() const {
    return _link->roundTrip;
}

TransportStatistics TransportPeer::Statistics() const {
    TransportStatistics statistics = _link->traffic;
    statistics.packetLossPercent = _link->lossPercent;
    return statistics;
}

std::any& TransportPeer::Tag() const {
    return _link->tag;
}

void TransportPeer::Send(std::span<const uint8_t> message, DeliveryKind kind) const {
    // Checked before the state, so an oversized message throws even when the peer is not
    // connected.
    if (message.size() > MaxMessageSize) throw std::length_error("The message is too large for the transport");
    // Tests the state, not the manager, so a link needs its manager for as long as it is
    // Connected.
    if (_link->state == ConnectionState::Connected) _link->manager->Send(_link, message, kind);
}

void TransportPeer::Disconnect() const {
    if (_link->manager) _link->manager->Disconnect(_link);
}

}  // namespace Platform

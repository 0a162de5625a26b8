#include "netlib/sync/transport/connection.h"

namespace SyncKit {

Connection::Connection(Platform::TransportPeer peer) : _peer(std::move(peer)) {
    _peer.Tag() = this;
}

Connection::~Connection() {
    if (Of(_peer) == this) _peer.Tag().reset();
}

Connection* Connection::Of(const Platform::TransportPeer& peer) {
    Connection* const* const connection = std::any_cast<Connection*>(&peer.Tag());
    return connection ? *connection : nullptr;
}

void Connection::Send(ByteView packet, bool reliable) const {
    _peer.Send(packet, reliable ? Platform::DeliveryKind::ReliableOrdered : Platform::DeliveryKind::Sequenced);
}

}  // namespace SyncKit

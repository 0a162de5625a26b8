#include "netlib/sync/transport/endpoint.h"

namespace SyncKit {

Endpoint::Endpoint(int32_t port, int peerSlots)
    : _manager(_listener, {.disconnectTimeout = 10000, .updateTime = 8, .peerSlots = peerSlots}) {
    _manager.Start(port);
}

}  // namespace SyncKit

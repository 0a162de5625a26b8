/*
 * Opens an envelope, finds the handler stored under its route and passes the envelope on; the
 * wrapper made in `RegisterRoute` then decodes the payload.
 */
#include "matchnet/rpc/router.h"

namespace Aerovant::Networking {

void Router::RegisterRoute(std::string route, std::function<void(const TransportPeer&, Request)> handler) {
    RegisterRoute<NoPayload>(std::move(route),
                             [handler = std::move(handler)](const TransportPeer& sender, Request request,
                                                            const NoPayload&) { handler(sender, request); });
}

void Router::Route(const TransportPeer& sender, ByteView data, DeliveryKind method) const {
    const Rpc rpc = Rpc::Deserialize<Rpc>(data);
    const auto found = _routes.find(rpc.Route);
    if (found == _routes.end()) return;
    const std::shared_ptr<const Handler> handler = found->second;  // outlives its own removal
    (*handler)(sender, rpc, method);
}

void Router::Store(std::string route, Handler handler) {
    // Registering a route again replaces its handler. A call of the old one that is still running
    // keeps it alive through the pointer copied in `Route`.
    _routes[std::move(route)] = std::make_shared<const Handler>(std::move(handler));
}

}  // namespace Aerovant::Networking

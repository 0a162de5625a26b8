#pragma once

#include <unordered_map>

#include "matchnet/rpc/rpc.h"
#include "platform/udp/transport_peer.h"

namespace Aerovant::Networking {

using Platform::DeliveryKind;
using Platform::TransportPeer;

/// How a message came in.
struct Request {
    float Timestamp;  ///< the envelope's
    DeliveryKind Method;
};

/// Opens envelopes and hands each to the one handler of its route. A handler may change the routes, its own included.
class Router : public Tracked {
public:
    void RegisterRoute(std::string route, std::function<void(const TransportPeer&, Request)> handler);

    template <class T>
    void RegisterRoute(std::string route, std::function<void(const TransportPeer&, Request, const T&)> handler) {
        Store(std::move(route),
              [handler = std::move(handler)](const TransportPeer& sender, const Rpc& rpc, DeliveryKind method) {
                  handler(sender, {rpc.Timestamp, method}, Rpc::Deserialize<T>(rpc.Data));
              });
    }

    void UnregisterRoute(const std::string& route) { _routes.erase(route); }

    /// Ignores a route without a handler. Throws `InvalidDataError` for a malformed envelope or payload.
    void Route(const TransportPeer& sender, ByteView data, DeliveryKind method) const;

private:
    using Handler = std::function<void(const TransportPeer&, const Rpc&, DeliveryKind)>;

    void Store(std::string route, Handler handler);

    std::unordered_map<std::string, std::shared_ptr<const Handler>> _routes;
};

}  // namespace Aerovant::Networking

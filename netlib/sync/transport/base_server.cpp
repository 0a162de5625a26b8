#include "netlib/sync/transport/base_server.h"

namespace SyncKit {

using Engine::Log::Guarded;
using Platform::TransportPeer;

BaseServer::BaseServer(int32_t port, std::string password) : Endpoint(port, 2 * MaxPeers) {
    _listener.OnConnectionRequest.Add(this, [this, key = std::move(password)](Platform::ConnectionRequest& request) {
        _manager.ConnectedPeersCount() < MaxPeers ? request.AcceptIfKey(key) : request.Reject();
    });
    _listener.OnPeerConnected.Add(this, [this](const TransportPeer& peer) {
        Guarded([&] { OnConnected(_connectionsByPeer.try_emplace(peer.Id(), peer).first->second); });
    });
    _listener.OnReceive.Add(this, [this](const TransportPeer& peer, ByteView packet, auto) {
        if (Connection* connection = Connection::Of(peer)) Guarded([&] { OnReceivePacket(*connection, packet); });
    });
    _listener.OnPeerDisconnected.Add(this, [this](const TransportPeer& peer, auto) {
        if (Connection* connection = Connection::Of(peer)) Guarded([&] { OnDisconnected(*connection); });
        _connectionsByPeer.erase(peer.Id());
    });
}

}  // namespace SyncKit

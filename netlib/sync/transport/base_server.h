#pragma once

#include "netlib/sync/transport/connection.h"
#include "netlib/sync/transport/endpoint.h"

namespace SyncKit {

/// An endpoint that lets in those who know the password. An exception from a handler is logged and goes no further,
/// so that one client cannot hold up the others.
class BaseServer : public Endpoint {
public:
    static constexpr int MaxPeers = 250;

    BaseServer(int32_t port, std::string password);

    int32_t GetPing() const override { return 0; }

protected:
    // A connection lasts from `OnConnected` to the end of `OnDisconnected`.
    virtual void OnDisconnected(Connection& connection) = 0;
    virtual void OnReceivePacket(Connection& connection, ByteView packet) = 0;
    virtual void OnConnected(Connection& connection) = 0;

private:
    std::map<int32_t, Connection> _connectionsByPeer;
};

}  // namespace SyncKit

#pragma once

#include "netlib/sync/transport/connection.h"
#include "netlib/sync/transport/endpoint.h"

namespace SyncKit {

/// An endpoint that dials one server. An exception from a handler leaves `Process`.
class BaseClient : public Endpoint {
public:
    BaseClient(std::string address, int32_t port, std::string password);

    /// Dials, unless the last connection has yet to end in `OnDisconnected`, whose clean-up would hit the new one.
    void Connect();
    void Send(ByteView packet, bool reliable = true) const;
    void Disconnect();

    int32_t Ping() const { return _connection ? _connection->Peer().Ping() : 0; }
    int32_t PackageLoss() const { return _connection ? _connection->Peer().Statistics().packetLossPercent : 0; }
    int32_t GetPing() const override { return Ping(); }

protected:
    /// Also when a dial has failed.
    virtual void OnDisconnected() = 0;
    virtual void OnReceivePacket(ByteView packet) = 0;
    virtual void OnConnected() = 0;

    std::optional<Connection> _connection;  ///< from the dial until after `OnDisconnected`

private:
    void HandleDisconnected();

    std::string _address;
    int32_t _port;
    std::string _password;
    bool _mayDial = true;
};

/// A `BaseClient` for those who would rather set callbacks than derive.
class Client final : public BaseClient {
public:
    using BaseClient::BaseClient;

    std::function<void(Connection&)> OnConnectedCallback;
    std::function<void(ByteView)> OnReceivePacketCallback;
    std::function<void(Connection&)> OnDisconnectedCallback;

private:
    void OnDisconnected() override;
    void OnReceivePacket(ByteView packet) override;
    void OnConnected() override;
};

}  // namespace SyncKit

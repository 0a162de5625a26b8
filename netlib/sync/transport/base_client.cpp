#include "netlib/sync/transport/base_client.h"

namespace SyncKit {
namespace {

using Platform::TransportPeer;

constexpr int PeerSlots = 8;  // one connection, and earlier ones that are still closing

}  // namespace

BaseClient::BaseClient(std::string address, int32_t port, std::string password)
    : Endpoint(0, PeerSlots), _address(std::move(address)), _port(port), _password(std::move(password)) {
    _listener.OnPeerConnected.Add(this, [this](const TransportPeer& peer) {
        _connection.emplace(peer);
        OnConnected();
    });
    _listener.OnPeerDisconnected.Add(this, [this](const TransportPeer&, auto) { HandleDisconnected(); });
    _listener.OnReceive.Add(this, [this](const TransportPeer&, ByteView packet, auto) { OnReceivePacket(packet); });
}

void BaseClient::Connect() {
    if (!_mayDial) return;
    _connection.emplace(_manager.Connect(_address, _port, _password));
    _mayDial = false;
}

void BaseClient::Send(ByteView packet, bool reliable) const {
    if (_connection) _connection->Send(packet, reliable);
}

void BaseClient::Disconnect() {
    if (_connection) _connection->Disconnect();
}

void BaseClient::HandleDisconnected() {
    _mayDial = true;
    OnDisconnected();
    if (_mayDial) _connection.reset();  // unless the handler has dialled again
}

void Client::OnDisconnected() {
    if (OnDisconnectedCallback && _connection) OnDisconnectedCallback(*_connection);
}

void Client::OnReceivePacket(ByteView packet) {
    if (OnReceivePacketCallback) OnReceivePacketCallback(packet);
}

void Client::OnConnected() {
    if (OnConnectedCallback) OnConnectedCallback(*_connection);
}

}  // namespace SyncKit

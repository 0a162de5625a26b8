#pragma once

#include <any>
#include <map>

#include "netlib/sync/common.h"
#include "platform/udp/transport_peer.h"

namespace SyncKit {

/// A remote endpoint, and a bag of whatever its user wants to remember about it.
class Connection {
public:
    explicit Connection(Platform::TransportPeer peer);
    Connection(const Connection&) = delete;
    ~Connection();

    /// The connection that wraps that peer, or null.
    static Connection* Of(const Platform::TransportPeer& peer);

    const Platform::TransportPeer& Peer() const { return _peer; }
    bool IsConnected() const { return _peer.State() == Platform::ConnectionState::Connected; }
    /// An unreliable packet may be lost, and is dropped when a newer one has overtaken it.
    void Send(ByteView packet, bool reliable = true) const;
    void Disconnect() const { _peer.Disconnect(); }

    void Assign(const std::string& name, std::any value) { _attributes[name] = std::move(value); }
    bool IsDefined(const std::string& name) const { return _attributes.contains(name); }
    bool Delete(const std::string& name) { return _attributes.erase(name) > 0; }
    void DeleteAll() { _attributes.clear(); }

    /// Throws when the value is of another type.
    template <class T>
    T Get(const std::string& name, T failValue = {}) const {
        const auto found = _attributes.find(name);
        return found == _attributes.end() ? failValue : std::any_cast<T>(found->second);
    }

private:
    Platform::TransportPeer _peer;
    std::map<std::string, std::any> _attributes;
};

}  // namespace SyncKit

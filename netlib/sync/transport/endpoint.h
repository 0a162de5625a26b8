#pragma once

#include "netlib/sync/common.h"
#include "platform/udp/peer_manager.h"

namespace SyncKit {

class IEndpoint {
public:
    virtual ~IEndpoint() = default;

    /// The round trip in milliseconds.
    virtual int32_t GetPing() const = 0;
    /// Percent.
    virtual int32_t GetLoss() const = 0;
    /// Bytes received so far; it wraps round.
    virtual int32_t GetLoad() const = 0;
    /// Disconnects everyone and frees the port, for good. A handler may call it.
    virtual void Terminate() = 0;
};

/// What a client and a server have in common: an open UDP port.
class Endpoint : public virtual IEndpoint, public Engine::Tracked {
public:
    /// Runs the handlers for all that has come in.
    void Process() { _manager.PollEvents(); }

    int32_t GetLoss() const override { return _manager.Statistics().packetLossPercent; }
    int32_t GetLoad() const override { return static_cast<int32_t>(_manager.Statistics().bytesReceived); }
    void Terminate() override { _manager.Stop(); }

protected:
    /// Port 0 is any free one. Throws when the port cannot be had.
    Endpoint(int32_t port, int peerSlots);

    Platform::TransportListener _listener;
    Platform::PeerManager _manager;
};

}  // namespace SyncKit

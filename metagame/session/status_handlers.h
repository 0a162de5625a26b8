/*
 * Defines how news of the session's connection reaches other code. Whoever reports it calls one
 * handler interface and passes the client along. One implementation ignores the calls, and the
 * other hands each of them to an event of its own, so that subscribers need not implement the
 * interface.
 */
#pragma once

#include "engine/core/event.h"
#include "metagame/velora/types.h"

namespace Brakken::MetagameBase {

// A declaration is enough because the client is only passed by reference here, which spares this
// header the client's own.
class IMetagameClient;
using MaybeNetworkError = std::optional<Velora::NetworkError>;

/// Is told what becomes of the session's connection.
class IMetagameClientStatusHandler {
public:
    virtual ~IMetagameClientStatusHandler() = default;

    virtual void OnConnected(IMetagameClient& client) = 0;
    // The error is optional, so an implementation must cope with a failure that has no cause
    // attached.
    virtual void OnFailedToConnect(IMetagameClient& client, const MaybeNetworkError& error) = 0;
    virtual void OnReconnected(IMetagameClient& client) = 0;
    virtual void OnDisconnected(IMetagameClient& client, const MaybeNetworkError& error) = 0;
    virtual void OnKicked(IMetagameClient& client) = 0;
};

// Fits where a handler is required but nobody listens.
class NullMetagameClientStatusHandler final : public IMetagameClientStatusHandler {
public:
    void OnConnected(IMetagameClient&) override {}
    void OnFailedToConnect(IMetagameClient&, const MaybeNetworkError&) override {}
    void OnReconnected(IMetagameClient&) override {}
    void OnDisconnected(IMetagameClient&, const MaybeNetworkError&) override {}
    void OnKicked(IMetagameClient&) override {}
};

/// Raises each notice as an event.
class MetagameClientStatusEventHandler final : public IMetagameClientStatusHandler {
public:
    void OnConnected(IMetagameClient& client) override { OnConnectedEvent(client); }
    void OnFailedToConnect(IMetagameClient& client, const MaybeNetworkError& error) override {
        OnFailedToConnectEvent(client, error);
    }
    void OnReconnected(IMetagameClient& client) override { OnReconnectedEvent(client); }
    void OnDisconnected(IMetagameClient& client, const MaybeNetworkError& error) override {
        OnDisconnectedEvent(client, error);
    }
    void OnKicked(IMetagameClient& client) override { OnKickedEvent(client); }

    Engine::Event<IMetagameClient&> OnConnectedEvent;
    // The error arrives by reference, so a subscriber that needs it later must copy it.
    Engine::Event<IMetagameClient&, const MaybeNetworkError&> OnFailedToConnectEvent;
    Engine::Event<IMetagameClient&> OnReconnectedEvent;
    Engine::Event<IMetagameClient&, const MaybeNetworkError&> OnDisconnectedEvent;
    Engine::Event<IMetagameClient&> OnKickedEvent;
};

}  // namespace Brakken::MetagameBase

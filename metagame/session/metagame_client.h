#pragma once

#include "engine/core/task.h"
#include "metagame/session/device_info.h"
#include "metagame/session/metagame_error.h"
#include "metagame/session/status_handlers.h"
#include "metagame/velora/velora_client.h"
#include "services/logging/logger.h"

namespace Brakken::MetagameBase {

/// The session with the game server. Everything happens on the main thread, and no request has a time-out.
class IMetagameClient : public Engine::Tracked {
public:
    using Failure = std::function<void(const MetagameError&)>;

    virtual ~IMetagameClient() = default;

    virtual void SetStatusHandler(std::shared_ptr<IMetagameClientStatusHandler> handler) = 0;

    /// Exactly one of the callbacks runs: `failure` at once if the request cannot be sent.
    template <class TResponse>
    void Request(const std::string& route, const Velora::Body& parameters,
                 std::function<void(const TResponse&)> success, Failure failure) {
        Velora::ErrorCallback onError = Translating(std::move(failure));
        if (const auto library = Library()) {
            library->Request<TResponse>(route, parameters, std::move(success), std::move(onError), NoTimeout);
        } else {
            onError({Velora::InternalErrorCode, "The session has ended"});
        }
    }

    template <class TResponse>
    Engine::Task<Outcome<TResponse>> Request(const std::string& route, const Velora::Body& parameters) {
        const Engine::Promise<Outcome<TResponse>> promise;
        Request<TResponse>(
            route, parameters,
            [promise](const TResponse& response) {
                promise.Resolve({response, std::nullopt});
            },
            [promise](const MetagameError& error) {
                promise.Resolve({std::nullopt, error});
            });
        return promise.GetTask();
    }

    template <class TResponse>
    void Subscribe(const std::string& route, std::function<void(const TResponse&)> callback) {
        if (const auto library = Library()) library->OnRoute<TResponse>(route, std::move(callback));
    }

    /// Drops every handler of the route's pushes.
    virtual void Unsubscribe(const std::string& route) = 0;

    virtual bool IsConnected() const = 0;
    bool IsDisconnected() const { return !IsConnected(); }

    virtual void Connect() = 0;
    virtual void Reconnect() = 0;
    /// No notice follows.
    virtual void Disconnect() = 0;
    /// The disconnected notice follows.
    virtual void ForceDisconnect() = 0;
    /// Fails the pending requests, without a notice, and ends the session for good.
    virtual void Destroy() = 0;

    /// Raised before the connected and the reconnected notice, for those who wait beside the status handler.
    Engine::Event<> OnConnectionOpened;

protected:
    /// Null after `Destroy`.
    virtual std::shared_ptr<Velora::IVeloraClient> Library() const = 0;

private:
    static constexpr int NoTimeout = -1;

    static Velora::ErrorCallback Translating(Failure failure);
};

/// Connects with the device's handshake data and retries, and turns the library's events into status notices.
class MetagameClient final : public IMetagameClient {
public:
    MetagameClient(std::string host, int port, std::shared_ptr<Velora::IVeloraClient> client,
                   const IDeviceInfoRetriever& deviceInfoRetriever, int connectionRetries,
                   Velora::HandshakeOptions handshakeOpts = {});
    MetagameClient(std::string host, int port, std::shared_ptr<Velora::IVeloraClient> client,
                   const IDeviceInfoRetriever& deviceInfoRetriever, std::shared_ptr<Logging::ILogger> logger,
                   int connectionRetries, Velora::HandshakeOptions handshakeOpts = {});
    MetagameClient(const MetagameClient&) = delete;

    std::shared_ptr<IMetagameClientStatusHandler> StatusHandler() const { return _statusHandler; }
    void SetStatusHandler(std::shared_ptr<IMetagameClientStatusHandler> handler) override;
    void ClearCallbacks();

    void Unsubscribe(const std::string& route) override;
    bool IsConnected() const override;
    void Connect() override;
    void Reconnect() override;
    void Disconnect() override;
    void ForceDisconnect() override;
    void Destroy() override;

private:
    enum class Phase { Connect, Reconnect };

    std::shared_ptr<Velora::IVeloraClient> Library() const override { return _client; }
    void Attempt(Phase phase);
    void Refused(Phase phase, const std::string& refusal);
    void NetworkStateChanged(Phase phase, Velora::VeloraNetWorkState state, const MaybeNetworkError& error);
    void Opened(Phase phase);
    bool IsLibraryClosed() const;

    std::shared_ptr<Velora::IVeloraClient> _client;
    std::shared_ptr<Logging::ILogger> _logger;
    std::string _host;
    int _port;
    int _connectionRetries;
    int _remainingAttempts = 0;
    Velora::HandshakeOptions _handshakeOpts;
    std::shared_ptr<IMetagameClientStatusHandler> _statusHandler;
    Engine::Scope _listening;  // to the library's events, from an attempt until its connection is over
};

}  // namespace Brakken::MetagameBase

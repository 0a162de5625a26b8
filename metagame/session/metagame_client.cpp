/*
 * Runs the connection to the game server on top of the library's client. `Connect` and `Reconnect`
 * start a series of attempts, each of which listens to the library's network events.
 * `NetworkStateChanged` turns those events into a further attempt or a notice to the status
 * handler. The scope `_listening` decides whether an event is heard at all, so the order in which
 * it is ended and renewed matters throughout.
 */
#include "metagame/session/metagame_client.h"

namespace Brakken::MetagameBase {
namespace {

using Velora::VeloraClientState;
using Velora::VeloraNetWorkState;

// An error without metadata gets an empty map, so receivers need not tell the two apart.
MetagameError CreateMetagameError(const Velora::VeloraError& error) {
    return {error.Code, error.Msg, error.Metadata.value_or(ErrorMetadata())};
}

}  // namespace

// The result can be called even when `failure` is empty, which `Request` relies on when the
// session has ended.
Velora::ErrorCallback IMetagameClient::Translating(Failure failure) {
    return [failure = std::move(failure)](const Velora::VeloraError& error) {
        if (failure) failure(CreateMetagameError(error));
    };
}

MetagameClient::MetagameClient(std::string host, int port, std::shared_ptr<Velora::IVeloraClient> client,
                               const IDeviceInfoRetriever& deviceInfoRetriever, int connectionRetries,
                               Velora::HandshakeOptions handshakeOpts)
    : MetagameClient(std::move(host), port, std::move(client), deviceInfoRetriever, Logging::Logger::logger(),
                     connectionRetries, std::move(handshakeOpts)) {}

MetagameClient::MetagameClient(std::string host, int port, std::shared_ptr<Velora::IVeloraClient> client,
                               const IDeviceInfoRetriever& deviceInfoRetriever,
                               std::shared_ptr<Logging::ILogger> logger, int connectionRetries,
                               Velora::HandshakeOptions handshakeOpts)
    : _client(std::move(client)),
      _logger(std::move(logger)),
      _host(std::move(host)),
      _port(port),
      _connectionRetries(connectionRetries),
      _handshakeOpts(std::move(handshakeOpts)) {
    // Installs the null handler, so `StatusHandler()` is never null and the notices need no test.
    ClearCallbacks();
    // Read once, so a reconnect sends the same values even if the device's have changed since.
    // They replace entries of the same name in the options that were passed in.
    _handshakeOpts["fiu"] = deviceInfoRetriever.FIU();
    _handshakeOpts["bundleId"] = deviceInfoRetriever.BundleId();
    _handshakeOpts["deviceType"] = deviceInfoRetriever.DeviceType();
    _handshakeOpts["language"] = deviceInfoRetriever.Language();
    _handshakeOpts["osVersion"] = deviceInfoRetriever.OSVersion();
    _handshakeOpts["region"] = deviceInfoRetriever.Region();
}

void MetagameClient::SetStatusHandler(std::shared_ptr<IMetagameClientStatusHandler> handler) {
    _statusHandler = handler ? std::move(handler) : std::make_shared<NullMetagameClientStatusHandler>();
}

void MetagameClient::ClearCallbacks() {
    SetStatusHandler(nullptr);
}

void MetagameClient::Unsubscribe(const std::string& route) {
    if (_client) _client->OffRoute(route);
}

bool MetagameClient::IsConnected() const {
    return _client && _client->State() == VeloraClientState::Connected;
}

void MetagameClient::Connect() {
    // With 2 retries this is 3. Each attempt takes one off before it connects, so the third
    // failure finds 0 left and is reported.
    _remainingAttempts = _connectionRetries + 1;
    Attempt(Phase::Connect);
}

void MetagameClient::Reconnect() {
    _remainingAttempts = _connectionRetries + 1;
    Attempt(Phase::Reconnect);
}

void MetagameClient::Disconnect() {
    _logger->LogDebug("Disconnect");
    // Must come before the library's disconnect, whose event would otherwise be heard and
    // reported. `ForceDisconnect` leaves the scope open for just that reason.
    _listening.End();
    if (_client) _client->Disconnect();
}

void MetagameClient::ForceDisconnect() {
    _logger->LogDebug("Force Disconnect");
    if (_client) _client->Disconnect();
}

void MetagameClient::Destroy() {
    ClearCallbacks();
    _listening.End();
    // `_client` is already null while the library is disposed of, so a callback that sends a new
    // request from there fails at once instead of reaching a dying client. A second call finds
    // null and does nothing.
    if (const auto client = std::exchange(_client, nullptr)) client->Dispose();
}

void MetagameClient::Attempt(Phase phase) {
    if (!_client) return;
    --_remainingAttempts;
    // Ends the previous attempt's subscription, or each event would be handled once for every
    // attempt so far.
    _listening.End();
    // Subscribes before connecting, so that an event raised during `Connect` is not missed. The
    // phase is bound in, and later picks the right notice.
    _client->NetWorkStateChangedEvent.Add(_listening,
                                          std::bind_front(&MetagameClient::NetworkStateChanged, this, phase));
    if (phase == Phase::Connect) {
        _logger->LogDebug("Will connect to host: {0}, port: {1}", {_host, std::to_string(_port)});
    }
    try {
        _client->Connect(_host, _port, _handshakeOpts);
    } catch (const std::runtime_error& refusal) {
        Refused(phase, refusal.what());
    }
}

// A connection that the library refuses at once is an attempt that failed, told in a later turn of the queue that the
// library's own events take: its notice may end whoever asked for the connection, who is still on the stack. Once the
// attempt is let go, as its events would be, it tells nothing.
void MetagameClient::Refused(Phase phase, const std::string& refusal) {
    _logger->LogWarning("The game-server library refused to connect: {0}", {refusal});
    const Velora::NetworkError error{"Connect refused", refusal};
    // Goes through the same path as a failed connection, so an immediate refusal also uses up an
    // attempt and may lead to a retry.
    Velora::MainQueueDispatcher::Create(true)->Dispatch(
        Engine::Bind(Engine::Lifetime(_listening),
                     [this, phase, error] { NetworkStateChanged(phase, VeloraNetWorkState::FailToConnect, error); }));
}

// A notice may end the session and this object with it, so each is the last step of its path.
void MetagameClient::NetworkStateChanged(Phase phase, VeloraNetWorkState state, const MaybeNetworkError& error) {
    _logger->LogDebug(
        phase == Phase::Connect ? "ConnectNetworkStateChangedEvent: {0}" : "ReconnectNetworkStateChangedEvent: {0}",
        {std::string(NameOf(state))});

    // Listening goes on after success, as a later `Disconnected` or `Kicked` arrives through the
    // same subscription.
    if (state == VeloraNetWorkState::Connected) {
        Opened(phase);
    } else if (state == VeloraNetWorkState::FailToConnect) {
        if (_remainingAttempts > 0) return Attempt(phase);
        // Ended before the notice, since the handler may connect again from inside it, and ending
        // the scope afterwards would cut off the new attempt.
        _listening.End();
        // `StatusHandler()` returns a copy of the shared pointer, which keeps the handler alive
        // until its notice returns, even if it replaces itself meanwhile.
        StatusHandler()->OnFailedToConnect(*this, error);
    } else if (state == VeloraNetWorkState::Disconnected && IsLibraryClosed()) {
        _listening.End();
        StatusHandler()->OnDisconnected(*this, error);
    } else if (state == VeloraNetWorkState::Kicked && IsLibraryClosed()) {
        _listening.End();
        StatusHandler()->OnKicked(*this);
    }
}

void MetagameClient::Opened(Phase phase) {
    // `MetagameRequestHandler` resumes its queue on this event, so a waiting request is started
    // before the status handler hears of the connection.
    OnConnectionOpened();
    if (phase == Phase::Connect) {
        StatusHandler()->OnConnected(*this);
    } else {
        StatusHandler()->OnReconnected(*this);
    }
}

/// False when the event belongs to an earlier connection, and a new one is already under way.
bool MetagameClient::IsLibraryClosed() const {
    // `_client` needs no test here: `Destroy` ends the listening before it clears the pointer, and
    // this is asked only while handling an event.
    const VeloraClientState state = _client->State();
    return state == VeloraClientState::Inited || state == VeloraClientState::Disconnecting;
}

}  // namespace Brakken::MetagameBase

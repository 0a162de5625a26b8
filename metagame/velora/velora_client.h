#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "metagame/velora/binding.h"
#include "metagame/velora/event_manager.h"
#include "metagame/velora/serializers.h"

namespace Velora {

using HandshakeOptions = Engine::OrderedMap<std::string, std::string>;

/// A connection to the game server that speaks in typed requests and pushes. It calls back on the main thread.
class IVeloraClient {
public:
    virtual ~IVeloraClient() = default;

    Engine::Event<VeloraNetWorkState, const std::optional<NetworkError>&> NetWorkStateChangedEvent;

    virtual VeloraClientState State() const = 0;
    virtual void Connect(const std::string& host, int port, const HandshakeOptions& handshakeOpts) = 0;

    /// Exactly one of the callbacks runs: `errorAction` also when the reply does not decode, and before this returns
    /// when the request cannot be sent. Either may be empty. `timeout` is in seconds, or -1 for none.
    template <class TResponse>
    void Request(const std::string& route, const Body& msg, std::function<void(const TResponse&)> action,
                 ErrorCallback errorAction, int timeout) {
        const SharedSerializer serializer = SerializerFor(msg.Message() != nullptr);
        DataCallback decodeAndCall = [serializer, action = std::move(action), errorAction](const std::string& bytes) {
            std::optional<TResponse> response;
            try {
                response.emplace(serializer->Decode<TResponse>(bytes));
            } catch (const std::exception& error) {  // also a field whose type has no form in the reply's format
                if (errorAction) errorAction({InternalErrorCode, error.what()});
            }
            if (response && action) action(*response);
        };
        Send(route, serializer->Encode(msg), std::move(decodeAndCall), std::move(errorAction), timeout);
    }

    /// Adds a handler for the pushes of a route.
    template <class T>
    void OnRoute(const std::string& route, std::function<void(const T&)> action) {
        const SharedSerializer serializer = SerializerFor(ProtobufMessage<T>);
        Listen(route, [serializer, action](const std::string& bytes) { action(serializer->Decode<T>(bytes)); });
    }

    /// Removes every handler of the route.
    virtual void OffRoute(const std::string& route) = 0;
    virtual void Disconnect() = 0;
    /// Fails the pending requests and releases the connection for good.
    virtual void Dispose() = 0;

protected:
    virtual SharedSerializer SerializerFor(bool isProtobuf) const = 0;
    virtual void Send(const std::string& route, std::string bytes, DataCallback onReply, ErrorCallback onError,
                      int timeout) = 0;
    virtual void Listen(const std::string& route, DataCallback onPush) = 0;
};

/// Numbers requests, matches replies to their callbacks and keeps the push handlers, over a binding.
class VeloraClient final : public IVeloraClient, public IVeloraListener {
public:
    static constexpr int DEFAULT_CONNECTION_TIMEOUT = 30;

    explicit VeloraClient(int connectionTimeout = DEFAULT_CONNECTION_TIMEOUT);
    /// Without a dispatcher or a binding it takes the world's main queue and the real library.
    VeloraClient(bool enableReconnect, const std::optional<std::string>& certificateName, int connectionTimeout,
                 std::shared_ptr<IVeloraQueueDispatcher> queueDispatcher, std::shared_ptr<IVeloraBinding> binding);
    VeloraClient(const VeloraClient&) = delete;
    ~VeloraClient() override;

    static void SetLogLevel(VeloraLogLevel level) { VeloraBinding::SetLogLevel(level); }

    VeloraClientState State() const override { return _binding->State(_client); }
    void Connect(const std::string& host, int port, const HandshakeOptions& handshakeOpts) override;
    void OffRoute(const std::string& route) override { _eventManager.RemoveOnRouteEvent(route); }
    void Disconnect() override { _binding->Disconnect(_client); }
    void Dispose() override;

    void OnRequestResponse(uint32_t rid, const std::string& body) override;
    void OnRequestError(uint32_t rid, const VeloraError& error) override;
    void OnNetworkEvent(VeloraNetWorkState state, const std::optional<NetworkError>& error) override;
    void OnUserDefinedPush(const std::string& route, const std::string& body) override;

    std::shared_ptr<ISerializerFactory> SerializerFactory = std::make_shared<Velora::SerializerFactory>();

private:
    SharedSerializer SerializerFor(bool isProtobuf) const override;
    void Send(const std::string& route, std::string bytes, DataCallback onReply, ErrorCallback onError,
              int timeout) override;
    void Listen(const std::string& route, DataCallback onPush) override;

    std::shared_ptr<IVeloraBinding> _binding;
    /// This client, to the binding, which holds it weakly. It shares its lifetime with nothing: it ends with `Dispose`.
    std::shared_ptr<IVeloraListener> _listener{std::make_shared<bool>(), this};
    Handle _client = 0;
    EventManager _eventManager;
    uint32_t _reqUid = 0;
    bool _disposed = false;
};

}  // namespace Velora

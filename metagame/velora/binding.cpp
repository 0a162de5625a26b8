#include "metagame/velora/binding.h"

#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "metagame/protos/error.pb.h"
#include "platform/game_server/native_client.h"
#include "platform/product.h"

namespace Velora {
namespace {

using Platform::GameServer::ClientEvent;
using Platform::GameServer::NativeClient;
using Platform::GameServer::Result;

/// The clients of the whole process, which the library's threads look up while main threads add and remove them.
class StaticVeloraBinding {
public:
    struct Entry {
        std::shared_ptr<NativeClient> client;
        IVeloraListener* listener = nullptr;
    };

    static StaticVeloraBinding& Get() {
        static StaticVeloraBinding instance;
        return instance;
    }

    Handle NewHandle() { return ++_lastHandle; }

    void Add(Handle handle, Entry entry) {
        const std::lock_guard lock(_mutex);
        _listeners.emplace(handle, std::move(entry));
    }

    Entry Find(Handle handle) {
        const std::lock_guard lock(_mutex);
        const auto found = _listeners.find(handle);
        return found == _listeners.end() ? Entry() : found->second;
    }

    IVeloraListener* FindListener(Handle handle) {
        const std::lock_guard lock(_mutex);
        const auto found = _listeners.find(handle);
        return found == _listeners.end() ? nullptr : found->second.listener;
    }

    /// The caller drops the client, which waits for its thread, outside the lock.
    Entry Take(Handle handle) {
        const std::lock_guard lock(_mutex);
        const auto node = _listeners.extract(handle);
        return node ? node.mapped() : Entry();
    }

    std::atomic<VeloraLogLevel> currentLogLevel = VeloraLogLevel::Disable;

private:
    std::atomic<Handle> _lastHandle = 0;
    std::mutex _mutex;
    std::map<Handle, Entry> _listeners;
};

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (StaticVeloraBinding::Get().currentLogLevel == VeloraLogLevel::Disable) return;
    Engine::Log::Info(format, std::forward<Args>(args)...);
}

void WriteNativeLog(Platform::GameServer::LogLevel level, const std::string& text) {
    static constexpr const char* prefixes[] = {"[DEBUG] ", "[INFO] ", "[WARN] ", "[ERROR] "};
    const auto number = static_cast<int>(level);
    if (static_cast<VeloraLogLevel>(number) >= StaticVeloraBinding::Get().currentLogLevel.load()) {
        Engine::Log::Info("{}{}", prefixes[number], text);
    }
}

std::shared_ptr<NativeClient> RequireClient(Handle handle) {
    auto client = StaticVeloraBinding::Get().Find(handle).client;
    if (!client) throw std::logic_error("invalid client");
    return client;
}

VeloraError DecodeServerError(const std::string& bytes, protos::SerializationFormat format) {
    protos::Error error;
    try {
        protos::Decode(bytes, format, error);
    } catch (const protos::DecodeError& fault) {
        return {InternalErrorCode, fault.what()};
    }
    return {error.code(), error.msg(), {{error.metadata().begin(), error.metadata().end()}}};
}

/// Takes the library's callbacks for one client, on the library's thread, and queues them for its listener.
class Forwarder {
public:
    Forwarder(Handle handle, std::shared_ptr<IVeloraQueueDispatcher> dispatcher)
        : _handle(handle), _dispatcher(std::move(dispatcher)) {}

    void OnEvent(ClientEvent event, const std::string& error, const std::string& description) const {
        using enum VeloraNetWorkState;
        Trace("OnEvent - {} for client {} {}", NameOf(event), _handle, error);
        const NetworkError cause{error, description};
        switch (event) {
            case ClientEvent::Connected: return Raise(Connected, std::nullopt);
            case ClientEvent::ConnectError:
            case ClientEvent::ConnectFailed: return Raise(FailToConnect, cause);
            case ClientEvent::Kicked: Raise(Kicked, std::nullopt); [[fallthrough]];
            case ClientEvent::Disconnected: return Raise(Disconnected, std::nullopt);
            case ClientEvent::UnexpectedDisconnect: return Raise(Disconnected, cause);
            case ClientEvent::ProtocolError: return Raise(Error, cause);
        }
    }

    void OnPush(const std::string& route, const std::string& bytes) const {
        Queue([=](IVeloraListener& listener) { listener.OnUserDefinedPush(route, bytes); });
    }

    void OnAnswer(uint32_t id, Result result, const std::string& bytes) const {
        Queue([=, handle = _handle](IVeloraListener& listener) {
            if (result == Result::Ok) {
                listener.OnRequestResponse(id, bytes);
            } else if (result == Result::ServerError) {
                listener.OnRequestError(id, DecodeServerError(bytes, VeloraBinding().ClientSerializer(handle)));
            } else {
                listener.OnRequestError(id, {std::string(NameOf(result)), "Internal Velora error"});
            }
        });
    }

private:
    void Raise(VeloraNetWorkState state, const std::optional<NetworkError>& error) const {
        Queue([=](IVeloraListener& listener) {
            listener.OnNetworkEvent(state, error);
            Trace("OnEvent - handled {}", NameOf(state));
        });
        Trace("OnEvent - queued {}", NameOf(state));
    }

    /// The listener is looked up when the action runs: an earlier action may have disposed of it.
    void Queue(std::function<void(IVeloraListener&)> tell) const {
        _dispatcher->Dispatch([handle = _handle, tell = std::move(tell)] {
            if (IVeloraListener* listener = StaticVeloraBinding::Get().FindListener(handle)) {
                tell(*listener);
            } else {
                Trace("OnEvent - no listener fond for client ev={}", handle);
            }
        });
    }

    Handle _handle;
    std::shared_ptr<IVeloraQueueDispatcher> _dispatcher;
};

}  // namespace

void VeloraBinding::SetLogLevel(VeloraLogLevel level) {
    StaticVeloraBinding::Get().currentLogLevel = level;
}

void VeloraBinding::SetQueueDispatcher(std::shared_ptr<IVeloraQueueDispatcher> dispatcher) {
    _queueDispatcher = std::move(dispatcher);
}

Handle VeloraBinding::CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, int connTimeout,
                                   IVeloraListener& listener) {
    // The library has none of these, and going on without TLS would send in the clear what was meant to be secret.
    if (enableTls || enablePolling || enableReconnect) throw std::runtime_error("Fail to create a client");

    const Handle handle = StaticVeloraBinding::Get().NewHandle();
    const Forwarder forwarder(handle, _queueDispatcher);
    NativeClient::Callbacks callbacks{std::bind_front(&Forwarder::OnEvent, forwarder),
                                      std::bind_front(&Forwarder::OnPush, forwarder),
                                      std::bind_front(&Forwarder::OnAnswer, forwarder), WriteNativeLog};
    NativeClient::Identity identity{.platform = "android", .buildNumber = "1", .version = Platform::Product::Version()};
    StaticVeloraBinding::Get().Add(
        handle, {std::make_shared<NativeClient>(std::move(identity), connTimeout, std::move(callbacks)), &listener});
    return handle;
}

void VeloraBinding::Connect(Handle client, const std::string& host, int port, const std::string& handshakeOpts) {
    const Result result = RequireClient(client)->Connect(host, port, handshakeOpts);
    if (result == Result::InvalidJson) throw std::runtime_error("Cannot connect: invalid handshake options json data");
    if (result != Result::Ok) throw std::runtime_error("Error when Connect was called");
}

void VeloraBinding::Disconnect(Handle client) {
    RequireClient(client)->Disconnect();
}

void VeloraBinding::SetCertificateName(const std::string&) {
    throw std::runtime_error("The game-server library has no TLS");
}

void VeloraBinding::Request(Handle client, const std::string& route, std::string msg, uint32_t reqtId, int timeout) {
    const Result result = RequireClient(client)->Request(route, std::move(msg), reqtId, timeout);
    if (result == Result::Ok) return;
    Trace("request - failed to perform request {}", NameOf(result));
    StaticVeloraBinding::Get().FindListener(client)->OnRequestError(reqtId,
                                                                    {InternalErrorCode, "Failed to send request"});
}

VeloraClientState VeloraBinding::State(Handle client) const {
    return static_cast<VeloraClientState>(RequireClient(client)->State());
}

void VeloraBinding::Dispose(Handle client) {
    StaticVeloraBinding::Get().Take(client);
}

protos::SerializationFormat VeloraBinding::ClientSerializer(Handle client) const {
    const auto native = StaticVeloraBinding::Get().Find(client).client;
    return protos::FormatNamed(native ? native->Serializer() : "");
}

}  // namespace Velora

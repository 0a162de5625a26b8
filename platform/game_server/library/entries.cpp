// The C entries of the game-server library, over `NativeClient`.

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>

#include <fmt/format.h>

#include "platform/game_server/library/native_client.h"
#include "platform/game_server/velora.h"

namespace Platform::GameServer {
namespace {

std::atomic<VeloraLogCallback> logFunction = nullptr;
std::atomic<int32_t> logLevel = VELORA_LOG_DISABLE;

void Log(LogLevel level, const std::string& text) {
    const VeloraLogCallback write = logFunction;
    if (write && static_cast<int32_t>(level) >= logLevel) write(static_cast<int32_t>(level), text.c_str());
}

/// What the handshakes say about the program.
class ClientInfo {
public:
    void Set(NativeClient::Identity identity) {
        const std::lock_guard lock(_mutex);
        _identity = std::move(identity);
    }

    NativeClient::Identity Get() const {
        const std::lock_guard lock(_mutex);
        return _identity;
    }

private:
    mutable std::mutex _mutex;
    NativeClient::Identity _identity;
};

ClientInfo clientInfo;

std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

VeloraBuffer Lend(const std::string& bytes) {
    return {bytes.data(), static_cast<int64_t>(bytes.size())};
}

/// One client with its handlers. The client's thread calls the handlers under their lock, so that once a handler is
/// removed it no longer runs.
class Client {
public:
    Client(VeloraHandle handle, int connectTimeoutSeconds)
        : _handle(handle),
          _native(std::make_unique<NativeClient>(
              connectTimeoutSeconds, NativeClient::Callbacks{std::bind_front(&Client::OnEvent, this),
                                                             std::bind_front(&Client::OnPush, this), Log})) {}

    ~Client() {
        _native.reset();  // ends the thread that calls the handlers
        for (const auto& [id, handler] : _eventHandlers) Release(handler);
    }

    NativeClient& Native() { return *_native; }

    int32_t AddEventHandler(VeloraEventCallback onEvent, void* extra, VeloraEventHandlerDestructor destructor) {
        const std::lock_guard lock(_mutex);
        _eventHandlers.emplace(++_lastHandlerId, EventHandler{onEvent, extra, destructor});
        return _lastHandlerId;
    }

    void RemoveEventHandler(int32_t id) {
        std::unique_lock lock(_mutex);
        const auto node = _eventHandlers.extract(id);
        lock.unlock();
        if (node) Release(node.mapped());
    }

    void SetPushHandler(VeloraPushCallback onPush) {
        const std::lock_guard lock(_mutex);
        _onPush = onPush;
    }

private:
    struct EventHandler {
        VeloraEventCallback onEvent;
        void* extra;
        VeloraEventHandlerDestructor destructor;
    };

    static void Release(const EventHandler& handler) {
        if (handler.destructor) handler.destructor(handler.extra);
    }

    void OnEvent(ClientEvent event, const std::string& text1, const std::string& text2) {
        const std::lock_guard lock(_mutex);
        for (const auto& [id, handler] : _eventHandlers) {
            handler.onEvent(_handle, static_cast<int32_t>(event), handler.extra, text1.c_str(), text2.c_str());
        }
    }

    void OnPush(const std::string& route, const std::string& bytes) {
        const std::lock_guard lock(_mutex);
        const VeloraBuffer body = Lend(bytes);
        if (_onPush) _onPush(_handle, route.c_str(), &body);
    }

    const VeloraHandle _handle;
    std::mutex _mutex;  // guards the next three
    std::map<int32_t, EventHandler> _eventHandlers;
    int32_t _lastHandlerId = 0;
    VeloraPushCallback _onPush = nullptr;
    std::unique_ptr<NativeClient> _native;
};

/// The clients by handle. An entry runs with its client under the shared lock, so that `velora_destroy`, which takes
/// the client away under the exclusive one, never destroys it while an entry uses it; it destroys it outside the
/// lock, since the client's thread may be calling an entry meanwhile.
class Clients {
public:
    VeloraHandle Add(int connectTimeoutSeconds) {
        const std::unique_lock lock(_mutex);
        const VeloraHandle handle = ++_lastHandle;
        _clients.emplace(handle, std::make_unique<Client>(handle, connectTimeoutSeconds));
        return handle;
    }

    std::unique_ptr<Client> Take(VeloraHandle handle) {
        const std::unique_lock lock(_mutex);
        auto node = _clients.extract(handle);
        return node ? std::move(node.mapped()) : nullptr;
    }

    /// `otherwise` when there is no such client.
    template <class Use, class Answer = std::invoke_result_t<Use, Client&>>
    Answer With(VeloraHandle handle, Use use, Answer otherwise) {
        const std::shared_lock lock(_mutex);
        const auto found = _clients.find(handle);
        return found == _clients.end() ? otherwise : use(*found->second);
    }

private:
    std::shared_mutex _mutex;
    std::map<VeloraHandle, std::unique_ptr<Client>> _clients;
    VeloraHandle _lastHandle = 0;
};

Clients clients;

constexpr auto InvalidArgument = static_cast<int32_t>(Result::InvalidArgument);
constexpr auto NotSupported = static_cast<int32_t>(Result::NotSupported);

/// What this library cannot do, since it has no TLS, no polling mode, no measure of a connection's quality and no
/// frame that the server leaves unanswered.
int32_t Refuse(const char* what) {
    Log(LogLevel::Error, fmt::format("This library has no {}", what));
    return NotSupported;
}

}  // namespace
}  // namespace Platform::GameServer

using namespace Platform::GameServer;

extern "C" {

int32_t velora_set_log_function(VeloraLogCallback log) {
    if (!log) return InvalidArgument;
    logFunction = log;
    return VELORA_OK;
}

void velora_init(int32_t log_level, const char* ca_file, const char* ca_path, VeloraAssertCallback,
                 const char* platform, const char* build_number, const char* version) {
    logLevel = log_level;
    clientInfo.Set({TextOrEmpty(platform), TextOrEmpty(build_number), TextOrEmpty(version)});
    if ((ca_file && *ca_file) || (ca_path && *ca_path)) Refuse("TLS: the certificates are not used");
}

void velora_set_log_level(int32_t level) {
    logLevel = level;
}

int32_t velora_update_client_info(const char* platform, const char* build_number, const char* version) {
    if (!platform || !build_number || !version) return InvalidArgument;
    clientInfo.Set({platform, build_number, version});
    return VELORA_OK;
}

int32_t velora_set_ca_path(const char*) {
    return Refuse("TLS");
}

int32_t velora_add_pinned_public_key_from_cert(const char*) {
    return Refuse("TLS");
}

int32_t velora_add_pinned_public_key_from_cert_file(const char*) {
    return Refuse("TLS");
}

int32_t velora_skip_pinned_check(void) {
    return Refuse("TLS");
}

int32_t velora_clear_pinned_public_keys(void) {
    return Refuse("TLS");
}

const char* velora_rc_str(int32_t result) {
    return NameOf(static_cast<Result>(result));
}

const char* velora_ev_str(int32_t event) {
    return NameOf(static_cast<ClientEvent>(event));
}

VeloraHandle velora_create(bool enable_tls, bool enable_polling, bool enable_reconnect, int32_t conn_timeout) {
    // Going on without TLS would send in the clear what was meant to be secret.
    const char* const lacking = enable_tls         ? "TLS"
                                : enable_polling   ? "polling mode"
                                : enable_reconnect ? "reconnection of its own"
                                                   : nullptr;
    if (lacking) {
        Refuse(lacking);
        return 0;
    }
    return clients.Add(conn_timeout);
}

void velora_destroy(VeloraHandle client) {
    clients.Take(client).reset();
}

int32_t velora_add_event_handler(VeloraHandle client, VeloraEventCallback on_event, void* extra,
                                 VeloraEventHandlerDestructor destructor) {
    if (!on_event) return InvalidArgument;
    return clients.With(
        client, [&](Client& found) { return found.AddEventHandler(on_event, extra, destructor); }, InvalidArgument);
}

void velora_remove_event_handler(VeloraHandle client, int32_t handler_id) {
    clients.With(
        client,
        [&](Client& found) {
            found.RemoveEventHandler(handler_id);
            return true;
        },
        false);
}

int32_t velora_set_push_handler(VeloraHandle client, VeloraPushCallback on_push) {
    return clients.With(
        client,
        [&](Client& found) {
            found.SetPushHandler(on_push);
            return VELORA_OK;
        },
        InvalidArgument);
}

int32_t velora_connect(VeloraHandle client, const char* host, int32_t port, const char* handshake_opts) {
    if (!host) return InvalidArgument;
    return clients.With(
        client,
        [&](Client& found) {
            return static_cast<int32_t>(
                found.Native().Connect(clientInfo.Get(), host, port, handshake_opts ? handshake_opts : ""));
        },
        InvalidArgument);
}

int32_t velora_disconnect(VeloraHandle client) {
    return clients.With(
        client,
        [](Client& found) {
            found.Native().Disconnect();
            return VELORA_OK;
        },
        InvalidArgument);
}

int32_t velora_state(VeloraHandle client) {
    return clients.With(
        client, [](Client& found) { return static_cast<int32_t>(found.Native().State()); }, InvalidArgument);
}

int32_t velora_poll(VeloraHandle) {
    return Refuse("polling mode");
}

int32_t velora_conn_quality(VeloraHandle, int32_t*) {
    return Refuse("measure of a connection's quality");
}

char* velora_serializer(VeloraHandle client) {
    return clients.With(
        client, [](Client& found) { return strdup(found.Native().Serializer().c_str()); }, static_cast<char*>(nullptr));
}

void velora_free_serializer(char* name) {
    std::free(name);
}

int32_t velora_binary_request(VeloraHandle client, const char* route, const void* data, int64_t len, uint32_t id,
                              int32_t timeout, VeloraRequestSuccessCallback on_success,
                              VeloraRequestErrorCallback on_error) {
    if (!route || len < 0 || (len > 0 && !data) || !on_success || !on_error) return InvalidArgument;
    std::string bytes(static_cast<const char*>(data), static_cast<size_t>(len));
    const auto answer = [=](Result result, const std::string& body) {
        if (result == Result::Ok) {
            const VeloraBuffer buffer = Lend(body);
            return on_success(client, id, &buffer);
        }
        const VeloraBindingError error{static_cast<int32_t>(result), Lend(body), 0};
        on_error(client, id, &error);
    };
    return clients.With(
        client,
        [&](Client& found) {
            return static_cast<int32_t>(found.Native().Request(route, std::move(bytes), id, timeout, answer));
        },
        InvalidArgument);
}

int32_t velora_request(VeloraHandle client, const char* route, const char* text, uint32_t id, int32_t timeout,
                       VeloraRequestSuccessCallback on_success, VeloraRequestErrorCallback on_error) {
    if (!text) return InvalidArgument;
    return velora_binary_request(client, route, text, static_cast<int64_t>(std::strlen(text)), id, timeout, on_success,
                                 on_error);
}

int32_t velora_binary_notify(VeloraHandle, const char*, const void*, int64_t) {
    return Refuse("messages that the server leaves unanswered");
}

int32_t velora_notify(VeloraHandle, const char*, const char*) {
    return Refuse("messages that the server leaves unanswered");
}

}  // extern "C"

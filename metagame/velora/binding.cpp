/*
 * Loads the game-server library at run time and turns its C interface into calls on C++ listeners.
 * Creating a client starts the library if need be and files the listener and its dispatcher under
 * the client's handle, in tables that one lock guards. Later calls go to the library by handle;
 * its callbacks look the handle up, copy what they were given and queue a call to the listener on
 * the dispatcher. A request that the library refuses at once is the exception, as its error
 * reaches the listener directly. `VeloraBinding` only forwards to the static functions.
 */
#include "metagame/velora/binding.h"

#include <cstdlib>

#include <dlfcn.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "metagame/protos/error.pb.h"
#include "metagame/velora/static_binding.h"
#include "platform/product.h"

namespace Velora {
namespace {

// The level only decides whether the line is written. The arguments are evaluated by the caller
// even when tracing is disabled, so they should stay cheap and free of side effects.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (StaticVeloraBinding::_currentLogLevel == VeloraLogLevel::Disable) return;
    Engine::Log::Info(format, std::forward<Args>(args)...);
}

// Zero is what the library returns when it cannot create a client, so it is refused here before it
// reaches a native call.
void RequireClient(Handle client) {
    if (client == 0) throw std::logic_error("invalid client");
}

std::string Copy(const char* text) {
    return text ? text : "";
}

// Goes by the length and not by a terminator, so zero bytes inside a binary body survive.
std::string Copy(const VeloraBuffer& buffer) {
    return {static_cast<const char*>(buffer.Data), static_cast<size_t>(buffer.Len)};
}

/// A body that the library leaves out is an empty one.
std::string Copy(const VeloraBuffer* body) {
    return body ? Copy(*body) : "";
}

// Bytes that cannot be decoded become an internal error instead of an exception. This runs inside
// a callback from the library, and a C++ exception must not unwind through C code.
VeloraError DecodeServerError(const std::string& bytes, protos::SerializationFormat format) {
    protos::Error error;
    try {
        protos::Decode(bytes, format, error);
    } catch (const protos::DecodeError& fault) {
        return {InternalErrorCode, fault.what()};
    }
    return {error.code(), error.msg(), {{error.metadata().begin(), error.metadata().end()}}};
}

/// Runs `tell` on the listener in its dispatcher's turn, unless the listener has been disposed of by then.
template <class Tell>
void Queue(const StaticVeloraBinding::Listener& found, Tell tell) {
    // The action holds a weak reference, so a queued report doesn't keep a listener alive. `lock`
    // then yields a strong one that keeps it alive for the length of the call.
    found.dispatcher->Dispatch([listener = found.listener, tell = std::move(tell)] {
        if (const std::shared_ptr<IVeloraListener> alive = listener.lock()) tell(*alive);
    });
}

}  // namespace

// The environment variable wins if it is set and not empty. Otherwise the file is `Name` plus
// ".so" in the program's folder.
std::string NativeLibrary::File() {
    const char* const chosen = std::getenv("AEROVANT_GAME_SERVER_LIBRARY");
    return chosen && *chosen ? chosen : (Engine::Files::ProgramFolder() / (std::string(Name) + ".so")).string();
}

NativeLibrary NativeLibrary::Load() {
    const std::string file = File();
    // `RTLD_NOW` resolves the library's undefined functions at once, so one that is missing fails
    // here and not at some later call. `RTLD_LOCAL` keeps its symbols out of the lookups of
    // libraries loaded afterwards.
    void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw LibraryNotLoaded(fmt::format("The game-server library cannot be loaded: {}", dlerror()));

    NativeLibrary native;
    // Fills one function pointer, whose type `Entry` is deduced from the field. A missing entry
    // closes the library again before throwing, so a failed load leaves no handle open. After
    // success it is never closed, because the pointers lead into it.
    const auto find = [&]<class Entry>(Entry& entry, const char* name) {
        void* const found = dlsym(library, name);
        if (!found) {
            dlclose(library);
            throw LibraryNotLoaded(fmt::format("The game-server library {} has no entry {}", file, name));
        }
        entry = reinterpret_cast<Entry>(found);
    };
#define FIND(field, entry)                                                   \
    static_assert(std::is_same_v<decltype(native.field), decltype(&entry)>); \
    find(native.field, #entry)
    // Each line checks at compile time that the field has the very type of the declared function,
    // since the cast from `void*` would hide a mismatch. The function is named only inside
    // `decltype` and as text, so the program doesn't need to link against the library.
    FIND(NativeInitLogFunction, velora_set_log_function);
    FIND(NativeLibInit, velora_init);
    FIND(NativeLibSetLogLevel, velora_set_log_level);
    FIND(NativeCreate, velora_create);
    FIND(NativeAddEventHandler, velora_add_event_handler);
    FIND(NativeAddPushHandler, velora_set_push_handler);
    FIND(NativeConnect, velora_connect);
    FIND(NativeDisconnect, velora_disconnect);
    FIND(NativeBinaryRequest, velora_binary_request);
    FIND(NativeState, velora_state);
    FIND(NativeSerializer, velora_serializer);
    FIND(NativeFreeSerializer, velora_free_serializer);
    FIND(NativeRemoveEventHandler, velora_remove_event_handler);
    FIND(NativeDestroy, velora_destroy);
    FIND(NativeRcToStr, velora_rc_str);
    FIND(NativeEvToStr, velora_ev_str);
    FIND(NativeSetCaPath, velora_set_ca_path);
    FIND(NativeRequest, velora_request);
    FIND(NativeNotify, velora_notify);
    FIND(NativeBinaryNotify, velora_binary_notify);
    FIND(NativePoll, velora_poll);
    FIND(NativeConnQuality, velora_conn_quality);
    FIND(NativeUpdateClientInfo, velora_update_client_info);
    FIND(NativeAddPinnedPublicKeyFromCert, velora_add_pinned_public_key_from_cert);
    FIND(NativeAddPinnedPublicKeyFromCertFile, velora_add_pinned_public_key_from_cert_file);
    FIND(NativeSkipPinnedCheck, velora_skip_pinned_check);
    FIND(NativeClearPinnedPublicKeys, velora_clear_pinned_public_keys);
#undef FIND
    return native;
}

// The library is loaded at the first call. C++ initialises a local static once even when threads
// race for it, so the others wait for that load.
NativeLibrary& StaticVeloraBinding::Native() {
    // A load that throws leaves nothing behind, so the next call loads afresh.
    static NativeLibrary native = NativeLibrary::Load();
    return native;
}

// Calls that need an initialised library but no client come through here. The log function goes in
// first, so that messages from the initialisation itself are not lost. The flag is set last: if a
// step throws, the next call starts over.
NativeLibrary& StaticVeloraBinding::Started() {
    NativeLibrary& native = Native();
    if (IsNativeLibInitialized) return native;
    if (native.NativeInitLogFunction(&OnLog) != VELORA_OK) throw std::runtime_error("Cannot initialize log function");
    native.NativeLibInit(static_cast<int32_t>(_currentLogLevel.load()), nullptr, nullptr, &OnAssert, "android", "1",
                         Platform::Product::Version().c_str());
    IsNativeLibInitialized = true;
    return native;
}

Handle StaticVeloraBinding::CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, int connTimeout,
                                         const std::shared_ptr<IVeloraListener>& listener) {
    NativeLibrary& native = Started();
    const Handle client = native.NativeCreate(enableTls, enablePolling, enableReconnect, connTimeout);
    if (client == 0) throw std::runtime_error("Fail to create a client");
    // The returned id is kept because the handler can be removed only by it, in `Dispose`.
    const int32_t handlerId = native.NativeAddEventHandler(client, &OnEvent, nullptr, nullptr);
    native.NativeAddPushHandler(client, &OnPush);

    const std::lock_guard lock(Lock);
    EventHandlersIds[client] = handlerId;
    // Pairs the listener with the dispatcher of this moment, so a later `SetQueueDispatcher`
    // doesn't move the reports of this client.
    Listeners[client] = {listener, QueueDispatcher};
    return client;
}

void StaticVeloraBinding::Connect(Handle client, const std::string& host, int port, const std::string& handshakeOpts) {
    // A valid handle comes from `CreateClient`, which has already started the library, so `Native`
    // is enough from here on.
    RequireClient(client);
    const int32_t result =
        Native().NativeConnect(client, host.c_str(), port, handshakeOpts.empty() ? nullptr : handshakeOpts.c_str());
    if (result == VELORA_ERR_INVALID_JSON)
        throw std::runtime_error("Cannot connect: invalid handshake options json data");
    if (result != VELORA_OK) throw std::runtime_error("Error when Connect was called");
}

void StaticVeloraBinding::Disconnect(Handle client) {
    RequireClient(client);
    Native().NativeDisconnect(client);
}

void StaticVeloraBinding::SetCertificateName(const std::string& name) {
    // May come before any client exists, so it has to start the library itself.
    NativeLibrary& native = Started();
    const int32_t result = native.NativeSetCaPath(name.c_str());
    if (result != VELORA_OK) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {}: {}", name, native.NativeRcToStr(result)));
    }
}

void StaticVeloraBinding::Request(Handle client, const std::string& route, const std::string& msg, uint32_t reqtId,
                                  int timeout) {
    NativeLibrary& native = Native();
    // The body goes with its length, so it may hold zero bytes. The library hands `reqtId` back to
    // the callbacks, which is how the listener matches an answer to its request.
    const int32_t result = native.NativeBinaryRequest(client, route.c_str(), msg.data(), std::ssize(msg), reqtId,
                                                      timeout, &OnRequestSuccess, &OnRequestError);
    if (result == VELORA_OK) return;
    Trace("request - failed to perform request {}", native.NativeRcToStr(result));
    const std::optional<Listener> found = FindListener(client);
    if (const auto listener = found ? found->listener.lock() : nullptr) {
        // This runs on the caller's thread before `Request` returns, not through the dispatcher.
        // The caller must therefore have recorded `reqtId` beforehand and must not hold a lock
        // that the listener takes.
        listener->OnRequestError(reqtId, {InternalErrorCode, "Failed to send request"});
    }
}

VeloraClientState StaticVeloraBinding::State(Handle client) {
    RequireClient(client);
    return static_cast<VeloraClientState>(Native().NativeState(client));
}

void StaticVeloraBinding::Dispose(Handle client) {
    NativeLibrary& native = Native();
    std::optional<int32_t> handlerId;
    {
        const std::lock_guard lock(Lock);
        if (const auto found = EventHandlersIds.find(client); found != EventHandlersIds.end())
            handlerId = found->second;
    }
    // Outside the lock: the library waits for a running event callback, which takes the lock.
    if (handlerId) native.NativeRemoveEventHandler(client, *handlerId);
    {
        const std::lock_guard lock(Lock);
        // The entries go only after the event handler is removed, and before the client is
        // destroyed. A callback that still comes in between finds no listener and drops its
        // report.
        Listeners.erase(client);
        EventHandlersIds.erase(client);
    }
    native.NativeDestroy(client);
}

protos::SerializationFormat StaticVeloraBinding::ClientSerializer(Handle client) {
    NativeLibrary& native = Native();
    char* const name = native.NativeSerializer(client);
    const std::string text = name ? name : "";
    // The name was allocated by the library and has to be freed by it, so it is copied first.
    if (name) native.NativeFreeSerializer(name);
    return protos::FormatNamed(text);
}

void StaticVeloraBinding::SetLogLevel(VeloraLogLevel level) {
    // The library is told first. If it cannot be started, this throws and the stored level stays
    // as it was.
    Started().NativeLibSetLogLevel(static_cast<int32_t>(level));
    _currentLogLevel = level;
}

// Returns a copy, so the caller can use the entry after the lock is released, even if `Dispose`
// erases it meanwhile. Nothing is called on a listener under the lock.
std::optional<StaticVeloraBinding::Listener> StaticVeloraBinding::FindListener(Handle client) {
    const std::lock_guard lock(Lock);
    const auto found = Listeners.find(client);
    if (found == Listeners.end()) return std::nullopt;
    return found->second;
}

void StaticVeloraBinding::OnLog(int32_t level, const char* text) {
    static constexpr const char* prefixes[] = {"[DEBUG] ", "[INFO] ", "[WARN] ", "[ERROR] "};
    // The level is the index of the prefix, so 2 gives "[WARN] ". Messages with a level outside 0
    // to 3 are dropped, and the rest go to the engine's log as information.
    if (level >= 0 && level < std::ssize(prefixes)) Engine::Log::Info("{}{}", prefixes[level], text);
}

void StaticVeloraBinding::OnAssert(const char*, const char*, int32_t) {}

void StaticVeloraBinding::OnEvent(VeloraHandle client, int32_t event, void*, const char* text1, const char* text2) {
    using enum VeloraNetWorkState;
    Trace("OnEvent - {} for client {}", Native().NativeEvToStr(event), client);
    Trace("OnEvent - {}", Copy(text1));
    const std::optional<Listener> found = FindListener(client);
    if (!found) return Trace("OnEvent - no listener fond for client ev={}", client);

    const auto raise = [&](VeloraNetWorkState state, const std::optional<NetworkError>& error) {
        // State and error are captured by value, because the action may run after this callback
        // has returned.
        Queue(*found, [state, error](IVeloraListener& listener) {
            listener.OnNetworkEvent(state, error);
            Trace("OnEvent - handled {}", NameOf(state));
        });
        Trace("OnEvent - queued {}", NameOf(state));
    };
    // Copies both texts, and a null one becomes empty.
    const NetworkError cause{Copy(text1), Copy(text2)};
    switch (event) {
        case VELORA_EV_CONNECTED: return raise(Connected, std::nullopt);
        case VELORA_EV_CONNECT_ERROR:
        case VELORA_EV_CONNECT_FAILED: return raise(FailToConnect, cause);
        case VELORA_EV_DISCONNECTED: return raise(Disconnected, std::nullopt);
        // Two actions: the first may dispose of the client.
        case VELORA_EV_KICKED: raise(Kicked, std::nullopt); return raise(Disconnected, std::nullopt);
        // An unexpected loss carries its cause, while an ordinary disconnect or a kick carries
        // none, so the listener can tell them apart by the error.
        case VELORA_EV_UNEXPECTED_DISCONNECT: return raise(Disconnected, cause);
        case VELORA_EV_PROTOCOL_ERROR: return raise(Error, cause);
        default: return;
    }
}

void StaticVeloraBinding::OnPush(VeloraHandle client, const char* route, const VeloraBuffer* body) {
    const std::optional<Listener> found = FindListener(client);
    if (!found) return Trace("OnEvent - no listener fond for client ev={}", client);
    // Route and body are copied now, since the library's pointers may not outlast this callback.
    Queue(*found, [route = Copy(route), bytes = Copy(body)](IVeloraListener& listener) {
        listener.OnUserDefinedPush(route, bytes);
    });
}

void StaticVeloraBinding::OnRequestSuccess(VeloraHandle client, uint32_t id, const VeloraBuffer* body) {
    // An answer for a client that has been disposed of is dropped without a trace.
    if (const std::optional<Listener> found = FindListener(client)) {
        Queue(*found, [id, bytes = Copy(body)](IVeloraListener& listener) { listener.OnRequestResponse(id, bytes); });
    }
}

void StaticVeloraBinding::OnRequestError(VeloraHandle client, uint32_t id, const VeloraBindingError* error) {
    const std::optional<Listener> found = FindListener(client);
    if (!found) return;
    // Only a server error has a body to decode, in the format that this client's serializer names.
    // Any other code is turned into the library's text for it, with a fixed message.
    VeloraError cause = error->Code == VELORA_ERR_SERVER
                            ? DecodeServerError(Copy(error->Buffer), ClientSerializer(client))
                            : VeloraError{Native().NativeRcToStr(error->Code), "Internal Velora error"};
    Queue(*found, [id, cause = std::move(cause)](IVeloraListener& listener) { listener.OnRequestError(id, cause); });
}

std::string VeloraBinding::LibraryFile() {
    return NativeLibrary::File();
}

void VeloraBinding::SetLogLevel(VeloraLogLevel level) {
    StaticVeloraBinding::SetLogLevel(level);
}

void VeloraBinding::SetQueueDispatcher(std::shared_ptr<IVeloraQueueDispatcher> dispatcher) {
    // `CreateClient` reads the dispatcher under the same lock, so it sees either the old one or
    // the new one whole.
    const std::lock_guard lock(StaticVeloraBinding::Lock);
    StaticVeloraBinding::QueueDispatcher = std::move(dispatcher);
}

Handle VeloraBinding::CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, int connTimeout,
                                   const std::shared_ptr<IVeloraListener>& listener) {
    return StaticVeloraBinding::CreateClient(enableTls, enablePolling, enableReconnect, connTimeout, listener);
}

void VeloraBinding::Connect(Handle client, const std::string& host, int port, const std::string& handshakeOpts) {
    StaticVeloraBinding::Connect(client, host, port, handshakeOpts);
}

void VeloraBinding::Disconnect(Handle client) {
    StaticVeloraBinding::Disconnect(client);
}

void VeloraBinding::SetCertificateName(const std::string& name) {
    StaticVeloraBinding::SetCertificateName(name);
}

void VeloraBinding::Request(Handle client, const std::string& route, std::string msg, uint32_t reqtId, int timeout) {
    StaticVeloraBinding::Request(client, route, msg, reqtId, timeout);
}

VeloraClientState VeloraBinding::State(Handle client) const {
    return StaticVeloraBinding::State(client);
}

void VeloraBinding::Dispose(Handle client) {
    StaticVeloraBinding::Dispose(client);
}

protos::SerializationFormat VeloraBinding::ClientSerializer(Handle client) const {
    return StaticVeloraBinding::ClientSerializer(client);
}

}  // namespace Velora

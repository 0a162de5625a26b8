#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

#include "metagame/velora/binding.h"
#include "platform/game_server/velora.h"

namespace Velora {

/// The entries of the game-server library, found in it by name.
struct NativeLibrary {
    /// The library's name. On the desktop its file lies beside the programs, unless AEROVANT_GAME_SERVER_LIBRARY
    /// names another.
    static constexpr char Name[] = "libvelora-android";

    static std::string File();
    /// Throws a `LibraryNotLoaded` that says what is wrong.
    static NativeLibrary Load();

    decltype(&velora_set_log_function) NativeInitLogFunction;
    decltype(&velora_init) NativeLibInit;
    decltype(&velora_set_log_level) NativeLibSetLogLevel;
    decltype(&velora_create) NativeCreate;
    decltype(&velora_add_event_handler) NativeAddEventHandler;
    decltype(&velora_set_push_handler) NativeAddPushHandler;
    decltype(&velora_connect) NativeConnect;
    decltype(&velora_disconnect) NativeDisconnect;
    decltype(&velora_binary_request) NativeBinaryRequest;
    decltype(&velora_state) NativeState;
    decltype(&velora_serializer) NativeSerializer;
    decltype(&velora_free_serializer) NativeFreeSerializer;
    decltype(&velora_remove_event_handler) NativeRemoveEventHandler;
    decltype(&velora_destroy) NativeDestroy;
    decltype(&velora_rc_str) NativeRcToStr;
    decltype(&velora_ev_str) NativeEvToStr;
    decltype(&velora_set_ca_path) NativeSetCaPath;

    // This program never calls these.
    decltype(&velora_request) NativeRequest;
    decltype(&velora_notify) NativeNotify;
    decltype(&velora_binary_notify) NativeBinaryNotify;
    decltype(&velora_poll) NativePoll;
    decltype(&velora_conn_quality) NativeConnQuality;
    decltype(&velora_update_client_info) NativeUpdateClientInfo;
    decltype(&velora_add_pinned_public_key_from_cert) NativeAddPinnedPublicKeyFromCert;
    decltype(&velora_add_pinned_public_key_from_cert_file) NativeAddPinnedPublicKeyFromCertFile;
    decltype(&velora_skip_pinned_check) NativeSkipPinnedCheck;
    decltype(&velora_clear_pinned_public_keys) NativeClearPinnedPublicKeys;
};

// The records as the library lays them out: natural C alignment, on a 64-bit target.
static_assert(sizeof(VeloraBuffer) == 16 && offsetof(VeloraBuffer, Data) == 0 && offsetof(VeloraBuffer, Len) == 8);
static_assert(sizeof(VeloraBindingError) == 32 && offsetof(VeloraBindingError, Code) == 0 &&
              offsetof(VeloraBindingError, Buffer) == 8 && offsetof(VeloraBindingError, Uvcode) == 24);

/// What every `VeloraBinding` shares, for the whole process, and the callbacks that the library calls on its threads.
/// The tables are written on the main thread when a client is made or disposed, and read on the library's threads.
class StaticVeloraBinding {
public:
    /// Where a client's reports go. A process here may hold several worlds, each with its own main queue, so each
    /// client keeps the dispatcher that was current when it was made.
    struct Listener {
        std::weak_ptr<IVeloraListener> listener;
        std::shared_ptr<IVeloraQueueDispatcher> dispatcher;
    };

    /// The library, loaded at the first call. One that cannot be loaded throws `LibraryNotLoaded`, at every call until
    /// it can be.
    static NativeLibrary& Native();

    static Handle CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, int connTimeout,
                               const std::shared_ptr<IVeloraListener>& listener);
    static void Connect(Handle client, const std::string& host, int port, const std::string& handshakeOpts);
    static void Disconnect(Handle client);
    static void SetCertificateName(const std::string& name);
    static void Request(Handle client, const std::string& route, const std::string& msg, uint32_t reqtId, int timeout);
    static VeloraClientState State(Handle client);
    static void Dispose(Handle client);
    static protos::SerializationFormat ClientSerializer(Handle client);
    static void SetLogLevel(VeloraLogLevel level);

    static inline std::mutex Lock;  // guards the two tables
    static inline std::map<Handle, Listener> Listeners;
    static inline std::map<Handle, int32_t> EventHandlersIds;
    static inline std::atomic<VeloraLogLevel> _currentLogLevel = VeloraLogLevel::Disable;
    /// Set once the library has started, at the binding's first use. Main thread only.
    static inline bool IsNativeLibInitialized = false;
    static inline std::shared_ptr<IVeloraQueueDispatcher> QueueDispatcher =
        std::make_shared<NullVeloraQueueDispatcher>();

private:
    /// The library, started once for the process at the binding's first use, whichever call that is. Throws when
    /// the library refuses the log function, and then starts again at the next use.
    static NativeLibrary& Started();
    static std::optional<Listener> FindListener(Handle client);

    // One for each kind of callback.
    static void OnLog(int32_t level, const char* text);
    static void OnAssert(const char* text, const char* file, int32_t line);
    static void OnEvent(VeloraHandle client, int32_t event, void* extra, const char* text1, const char* text2);
    static void OnPush(VeloraHandle client, const char* route, const VeloraBuffer* body);
    static void OnRequestSuccess(VeloraHandle client, uint32_t id, const VeloraBuffer* body);
    static void OnRequestError(VeloraHandle client, uint32_t id, const VeloraBindingError* error);
};

}  // namespace Velora

/* The game-server library's interface, in C. The stand-in in library/ builds it, and any library that exports these
 * entries can take its place. Texts are NUL-terminated UTF-8; what an entry lends to a callback is valid only during
 * the call. Callbacks run on the library's own threads. A callback may call the entries, except, for its own client,
 * `velora_destroy` and those that add, remove or set its handlers. */
#pragma once

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results of the entries. Another library may have more codes; these are the ones that callers rely on. */
enum {
    VELORA_OK = 0,
    VELORA_ERR_TIMEOUT = -2,
    VELORA_ERR_INVALID_JSON = -3, /* the handshake options are not a JSON object of texts */
    VELORA_ERR_INVALID_ARGUMENT = -4,
    VELORA_ERR_INVALID_STATE = -6,
    VELORA_ERR_RESET = -11,  /* the connection ended before the reply */
    VELORA_ERR_SERVER = -12, /* the error's buffer holds the server's error message */
    VELORA_ERR_NOT_SUPPORTED = -13
};

/* What the event callback reports about a client's connection. */
enum {
    VELORA_EV_CONNECTED = 1,
    VELORA_EV_CONNECT_ERROR = 2,  /* no connection */
    VELORA_EV_CONNECT_FAILED = 3, /* no handshake in time */
    VELORA_EV_DISCONNECTED = 4,   /* as asked for */
    VELORA_EV_KICKED = 5,
    VELORA_EV_UNEXPECTED_DISCONNECT = 6,
    VELORA_EV_PROTOCOL_ERROR = 7
};

/* What `velora_state` answers. */
enum {
    VELORA_STATE_INITED = 0,
    VELORA_STATE_CONNECTING = 1,
    VELORA_STATE_CONNECTED = 2,
    VELORA_STATE_DISCONNECTING = 3
};

/* Log levels; the library writes the lines at or above the level it is set to. */
enum { VELORA_LOG_DEBUG = 0, VELORA_LOG_INFO = 1, VELORA_LOG_WARN = 2, VELORA_LOG_ERROR = 3, VELORA_LOG_DISABLE = 4 };

/* A client, as a number. Zero is none. */
typedef uint64_t VeloraHandle;

typedef struct VeloraBuffer {
    const void* Data;
    int64_t Len;
} VeloraBuffer;

/* Why a request failed. */
typedef struct VeloraBindingError {
    int32_t Code; /* a result code */
    VeloraBuffer Buffer;
    int32_t Uvcode; /* the system's error number behind it, or 0 */
} VeloraBindingError;

typedef void (*VeloraLogCallback)(int32_t level, const char* text);
typedef void (*VeloraAssertCallback)(const char* text, const char* file, int32_t line);
typedef void (*VeloraEventCallback)(VeloraHandle client, int32_t event, void* extra, const char* text1,
                                    const char* text2);
/* Called with the handler's extra data once the handler is removed or its client destroyed. */
typedef void (*VeloraEventHandlerDestructor)(void* extra);
/* In these two, `body` may be null for an empty body. */
typedef void (*VeloraPushCallback)(VeloraHandle client, const char* route, const VeloraBuffer* body);
typedef void (*VeloraRequestSuccessCallback)(VeloraHandle client, uint32_t id, const VeloraBuffer* body);
typedef void (*VeloraRequestErrorCallback)(VeloraHandle client, uint32_t id, const VeloraBindingError* error);

/* The library as a whole. */
int32_t velora_set_log_function(VeloraLogCallback log);
void velora_init(int32_t log_level, const char* ca_file, const char* ca_path, VeloraAssertCallback on_assert,
                 const char* platform, const char* build_number, const char* version);
void velora_set_log_level(int32_t level);
/* Changes what the handshakes of later connections say about the program. */
int32_t velora_update_client_info(const char* platform, const char* build_number, const char* version);
int32_t velora_set_ca_path(const char* path);
int32_t velora_add_pinned_public_key_from_cert(const char* pem);
int32_t velora_add_pinned_public_key_from_cert_file(const char* path);
int32_t velora_skip_pinned_check(void);
int32_t velora_clear_pinned_public_keys(void);
/* Static texts. */
const char* velora_rc_str(int32_t result);
const char* velora_ev_str(int32_t event);

/* A client. The connection time-out is in seconds. */
VeloraHandle velora_create(bool enable_tls, bool enable_polling, bool enable_reconnect, int32_t conn_timeout);
/* Fails the client's open requests with VELORA_ERR_RESET. No callback for the client runs once it returns, so it must
 * not be called from one. */
void velora_destroy(VeloraHandle client);
/* The handler's id, or a negative result. */
int32_t velora_add_event_handler(VeloraHandle client, VeloraEventCallback on_event, void* extra,
                                 VeloraEventHandlerDestructor destructor);
void velora_remove_event_handler(VeloraHandle client, int32_t handler_id);
int32_t velora_set_push_handler(VeloraHandle client, VeloraPushCallback on_push);
/* `handshake_opts` is a JSON object of texts, or null. The outcome arrives as an event. */
int32_t velora_connect(VeloraHandle client, const char* host, int32_t port, const char* handshake_opts);
int32_t velora_disconnect(VeloraHandle client);
int32_t velora_state(VeloraHandle client);
/* Runs the callbacks of a client made with polling on. */
int32_t velora_poll(VeloraHandle client);
int32_t velora_conn_quality(VeloraHandle client, int32_t* quality);
/* The name of the serializer that the server chose, to be released with `velora_free_serializer`; null for an
 * unknown client. */
char* velora_serializer(VeloraHandle client);
void velora_free_serializer(char* name);

/* Once a request is taken (result 0), exactly one of its two callbacks follows. The time-out is in seconds; below 1
 * means none. */
int32_t velora_binary_request(VeloraHandle client, const char* route, const void* data, int64_t len, uint32_t id,
                              int32_t timeout, VeloraRequestSuccessCallback on_success,
                              VeloraRequestErrorCallback on_error);
int32_t velora_request(VeloraHandle client, const char* route, const char* text, uint32_t id, int32_t timeout,
                       VeloraRequestSuccessCallback on_success, VeloraRequestErrorCallback on_error);
/* Messages that the server does not answer. */
int32_t velora_binary_notify(VeloraHandle client, const char* route, const void* data, int64_t len);
int32_t velora_notify(VeloraHandle client, const char* route, const char* text);

#ifdef __cplusplus
}
#endif

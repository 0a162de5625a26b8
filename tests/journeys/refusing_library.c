/* A game-server library that loads and then refuses one call, which REFUSES names: LOG_FUNCTION, CLIENT (every
 * client) or CONNECT (it makes clients, and refuses to connect any of them). The other entries are there so that the
 * game finds them all, and do nothing. */
#include <stddef.h>

#include "platform/game_server/velora.h"

/* REFUSES has to be defined as one of these names when this is compiled, which gives one library
   for each refusal. */
#define LOG_FUNCTION 1
#define CLIENT 2
#define CONNECT 3

/* Built for CLIENT or CONNECT this succeeds, so that the game gets as far as the call that is to
   fail. */
int32_t velora_set_log_function(VeloraLogCallback log) {
    (void)log;
    return REFUSES == LOG_FUNCTION ? VELORA_ERR_NOT_SUPPORTED : VELORA_OK;
}

VeloraHandle velora_create(bool enable_tls, bool enable_polling, bool enable_reconnect, int32_t conn_timeout) {
    (void)enable_tls, (void)enable_polling, (void)enable_reconnect, (void)conn_timeout;
    /* Zero stands for no client. The 1 is a mere number with nothing behind it, which is why no
       entry here may use a handle as a pointer, and every client made gets the same one. */
    return REFUSES == CONNECT ? 1 : 0;
}

void velora_init(int32_t log_level, const char* ca_file, const char* ca_path, VeloraAssertCallback on_assert,
                 const char* platform, const char* build_number, const char* version) {
    (void)log_level, (void)ca_file, (void)ca_path, (void)on_assert, (void)platform, (void)build_number, (void)version;
}

void velora_set_log_level(int32_t level) {
    (void)level;
}

int32_t velora_update_client_info(const char* platform, const char* build_number, const char* version) {
    (void)platform, (void)build_number, (void)version;
    /* Reports a refusal whatever REFUSES is, as do the entries for certificates and keys below. */
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_set_ca_path(const char* path) {
    (void)path;
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_add_pinned_public_key_from_cert(const char* pem) {
    (void)pem;
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_add_pinned_public_key_from_cert_file(const char* path) {
    (void)path;
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_skip_pinned_check(void) {
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_clear_pinned_public_keys(void) {
    return VELORA_ERR_NOT_SUPPORTED;
}

const char* velora_rc_str(int32_t result) {
    /* Both texts are literals that the caller must not free. Every result but VELORA_OK gives the
       same word. */
    return result == VELORA_OK ? "OK" : "REFUSED";
}

const char* velora_ev_str(int32_t event) {
    (void)event;
    return "NONE";
}

/* Creating a client allocated nothing, so there is nothing to release, and a second call does no
   harm. */
void velora_destroy(VeloraHandle client) {
    (void)client;
}

int32_t velora_add_event_handler(VeloraHandle client, VeloraEventCallback on_event, void* extra,
                                 VeloraEventHandlerDestructor destructor) {
    (void)client, (void)on_event, (void)extra, (void)destructor;
    /* Nothing is kept: the callback is never called, nor is the destructor, so whatever extra
       points to stays with the caller. */
    return VELORA_ERR_INVALID_ARGUMENT;
}

void velora_remove_event_handler(VeloraHandle client, int32_t handler_id) {
    (void)client, (void)handler_id;
}

int32_t velora_set_push_handler(VeloraHandle client, VeloraPushCallback on_push) {
    (void)client, (void)on_push;
    return VELORA_ERR_INVALID_ARGUMENT;
}

int32_t velora_connect(VeloraHandle client, const char* host, int32_t port, const char* handshake_opts) {
    (void)client, (void)host, (void)port, (void)handshake_opts;
    /* Fails in every build, but only the CONNECT one hands out a client to call it with. */
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_disconnect(VeloraHandle client) {
    (void)client;
    return VELORA_ERR_INVALID_ARGUMENT;
}

int32_t velora_state(VeloraHandle client) {
    (void)client;
    /* Stays the same after a connect, which never succeeds here. */
    return VELORA_STATE_INITED;
}

int32_t velora_poll(VeloraHandle client) {
    (void)client;
    return VELORA_ERR_NOT_SUPPORTED;
}

int32_t velora_conn_quality(VeloraHandle client, int32_t* quality) {
    (void)client, (void)quality;
    /* The quality is left unwritten, so a caller has to look at the result before reading it. */
    return VELORA_ERR_NOT_SUPPORTED;
}

char* velora_serializer(VeloraHandle client) {
    (void)client;
    /* No name is handed out, which is why velora_free_serializer has nothing to free. */
    return NULL;
}

void velora_free_serializer(char* name) {
    (void)name;
}

int32_t velora_binary_request(VeloraHandle client, const char* route, const void* data, int64_t len, uint32_t id,
                              int32_t timeout, VeloraRequestSuccessCallback on_success,
                              VeloraRequestErrorCallback on_error) {
    (void)client, (void)route, (void)data, (void)len, (void)id, (void)timeout, (void)on_success, (void)on_error;
    /* Neither callback is called, now or later: the result is the only sign that the request
       failed. */
    return VELORA_ERR_INVALID_ARGUMENT;
}

int32_t velora_request(VeloraHandle client, const char* route, const char* text, uint32_t id, int32_t timeout,
                       VeloraRequestSuccessCallback on_success, VeloraRequestErrorCallback on_error) {
    (void)client, (void)route, (void)text, (void)id, (void)timeout, (void)on_success, (void)on_error;
    /* As with the binary request, the failure shows in the result alone. */
    return VELORA_ERR_INVALID_ARGUMENT;
}

int32_t velora_binary_notify(VeloraHandle client, const char* route, const void* data, int64_t len) {
    (void)client, (void)route, (void)data, (void)len;
    /* Nothing is sent, and the data is not read, so its pointer and length do not matter. */
    return VELORA_ERR_INVALID_ARGUMENT;
}

int32_t velora_notify(VeloraHandle client, const char* route, const char* text) {
    (void)client, (void)route, (void)text;
    return VELORA_ERR_INVALID_ARGUMENT;
}

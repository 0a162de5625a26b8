#include "platform/stand_ins/riridazava.h"

#include "engine/core/json.h"
#include "platform/stand_ins/sidecar_client.h"

namespace Platform {
namespace {

struct Label {
    std::string key;
    std::string value;
    JSON_FIELDS(key, value)
};

// Only the room's latest state needs to reach the scheduler. Shutdown has a kind of its own, so that no state
// queued after it can take its place.
constexpr char StateKind[] = "state";

bool Post(SidecarClient& client, std::string kind, const char* path) {
    return client.Queue(std::move(kind), "POST", path, "{}");
}

bool SetLabel(SidecarClient& client, const Label& label) {
    return client.Queue("label " + label.key, "PUT", "/metadata/label", Engine::Json::ToText(label));
}

}  // namespace

Riridazava::Riridazava() = default;

Riridazava::~Riridazava() = default;

void Riridazava::set_debug(std::function<void(const std::string&)> callback) {
    _debug = std::move(callback);
}

void Riridazava::set_on_terminating(std::function<void()> callback) {
    _terminationWatcher.emplace(SIGTERM, std::move(callback));
}

Riridazava::Handle Riridazava::internal_create_client_with_ping_interval(const std::string& apiUrl, int) {
    return _clients.emplace_back(std::make_unique<SidecarClient>(apiUrl, _debug)).get();
}

bool Riridazava::internal_initialize(Handle client) {
    return client->Start();
}

bool Riridazava::internal_initialize_with_scheduler_and_id(Handle client, const std::string& scheduler,
                                                           const std::string& id) {
    return client->Start() && SetLabel(*client, {"scheduler", scheduler}) && SetLabel(*client, {"room", id});
}

bool Riridazava::internal_ping_with_metadata(Handle client, const std::string&) {
    return Post(*client, "health", "/health");
}

bool Riridazava::internal_room_ready(Handle client) {
    return Post(*client, StateKind, "/ready");
}

bool Riridazava::internal_room_occupied(Handle client) {
    return Post(*client, StateKind, "/allocate");
}

bool Riridazava::internal_room_terminating(Handle client) {
    return SetLabel(*client, {"status", "terminating"});
}

bool Riridazava::internal_room_terminated(Handle client) {
    return Post(*client, "shutdown", "/shutdown");
}

}  // namespace Platform

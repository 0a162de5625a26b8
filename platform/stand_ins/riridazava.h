#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/signal_watcher.h"

namespace Platform {

class SidecarClient;

/// Stands in for the native room-scheduler library, under the names of its entry points. It reports to an Agones SDK
/// sidecar, or to anything that answers the same REST calls, and takes SIGTERM as the request to terminate.
///
/// No call waits for the network: a result of true means that the report was queued.
class Riridazava {
public:
    using Handle = SidecarClient*;

    Riridazava();
    /// Gives the last reports a short while to get out.
    ~Riridazava();

    /// Both callbacks run on threads of the library. Clients take the debug callback when they are created.
    void set_debug(std::function<void(const std::string&)> callback);
    void set_on_terminating(std::function<void()> callback);

    /// The library never pings by itself, whatever the interval.
    Handle internal_create_client_with_ping_interval(const std::string& apiUrl, int pingInterval);
    /// False unless the client's address is an HTTP one.
    bool internal_initialize(Handle client);
    bool internal_initialize_with_scheduler_and_id(Handle client, const std::string& scheduler, const std::string& id);

    /// A sidecar's health report has no place for the metadata.
    bool internal_ping_with_metadata(Handle client, const std::string& metadata);
    bool internal_room_ready(Handle client);
    bool internal_room_occupied(Handle client);
    bool internal_room_terminating(Handle client);
    bool internal_room_terminated(Handle client);

private:
    std::function<void(const std::string&)> _debug;
    std::optional<SignalWatcher> _terminationWatcher;  // outlasts the clients, so that no signal cuts off their reports
    std::vector<std::unique_ptr<SidecarClient>> _clients;
};

}  // namespace Platform

/*
 * Sets up one client of the scheduler library and forwards pings and status changes to it. Before
 * `Initialize` has run, those calls log an error and do nothing else. Automatic pings come from a
 * separate thread, which sleeps between them and ends when it is asked to stop or finds them
 * switched off.
 */
#include "matchnet/scheduler/drovane_client.h"

#include <condition_variable>

namespace Aerovant::Networking {

void DrovaneClient::Initialize(const std::string& apiUrl, const std::string& scheduler, const std::string& id,
                               bool autoPing, float pingInterval, OnTerminating onTerminatingFunction,
                               std::string metadata) {
    if (_initialized) return;
    _library.set_debug(DebugLog(DebugWrapper));
    if (onTerminatingFunction) _library.set_on_terminating(std::move(onTerminatingFunction));
    _drovaneClient = _library.internal_create_client_with_ping_interval(apiUrl, 0);

    // Both names are needed for the second call: a scheduler with an empty id is ignored and the
    // plain call is used.
    const bool succeeded = scheduler.empty() || id.empty()
                               ? _library.internal_initialize(_drovaneClient)
                               : _library.internal_initialize_with_scheduler_and_id(_drovaneClient, scheduler, id);
    if (succeeded) {
        Log::Info("Drovane client initialized successfully");
    } else {
        Log::Error("Drovane client failed to initialize 😿 : {}", apiUrl);
    }

    Metadata = std::move(metadata);
    AutoPingEnable = autoPing;
    PingInterval = pingInterval;
    _initialized = true;
    // Started last, because the thread reads `Metadata` and `_initialized` without a lock, so both
    // have to be final by now.
    _pingThread = std::jthread(std::bind_front(&DrovaneClient::AutopingFunction, this));
}

bool DrovaneClient::IsInitialized() const {
    if (!_initialized) Log::Error("Drovane: calling methods before initialization!");
    return _initialized;
}

void DrovaneClient::Ping() {
    if (IsInitialized()) _library.internal_ping_with_metadata(_drovaneClient, Metadata);
}

void DrovaneClient::UpdateStatus(Status status) {
    if (!IsInitialized()) return;
    switch (status) {
        case Status::Ready: _library.internal_room_ready(_drovaneClient); break;
        case Status::Occupied: _library.internal_room_occupied(_drovaneClient); break;
        case Status::Terminating: _library.internal_room_terminating(_drovaneClient); break;
        case Status::Terminated: _library.internal_room_terminated(_drovaneClient); break;
    }
}

void DrovaneClient::AutopingFunction(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    // Read once a round. When it is false the thread ends, and setting it to true later does not
    // bring the thread back.
    while (AutoPingEnable) {
        // At least a second: without a pause, pings would be queued faster than they can be sent.
        const std::chrono::seconds pause(std::max(static_cast<int>(PingInterval), 1));
        // A timeout leaves the predicate false and goes on to the ping; a stop request wakes the
        // thread at once and ends it without another. The mutex guards no data and is there only
        // because the wait needs a lock.
        if (sleeper.wait_for(lock, stop, pause, [&] { return stop.stop_requested(); })) return;
        Ping();
    }
}

}  // namespace Aerovant::Networking

#pragma once

#include <atomic>
#include <thread>

#include "engine/core/core.h"
#include "platform/stand_ins/riridazava.h"

namespace Aerovant::Networking {

/// The binding of the room-scheduler library: one client, which lives as long as the world.
class DrovaneClient {
public:
    enum class Status { Ready, Occupied, Terminating, Terminated };
    using DebugLog = std::function<void(const std::string&)>;
    using OnTerminating = Action;

    static DrovaneClient& Get() { return WorldState<DrovaneClient>(); }

    /// Only the first call acts. `onTerminatingFunction` is called on a thread of the library.
    void Initialize(const std::string& apiUrl, const std::string& scheduler, const std::string& id, bool autoPing,
                    float pingInterval, OnTerminating onTerminatingFunction, std::string metadata);
    /// Logs an error when it is not.
    bool IsInitialized() const;

    void Ping();
    void UpdateStatus(Status status);

    std::atomic<bool> AutoPingEnable = true;
    std::atomic<float> PingInterval = 30;  ///< of the automatic pings, which count whole seconds
    std::string Metadata = "{}";           ///< read by the ping thread, so fixed while that runs

private:
    static void DebugWrapper(const std::string& /*text*/) {}
    void AutopingFunction(const std::stop_token& stop);

    Platform::Riridazava _library;
    Platform::Riridazava::Handle _drovaneClient = nullptr;
    bool _initialized = false;
    std::jthread _pingThread;
};

}  // namespace Aerovant::Networking

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"

namespace Testing {

class ChildProcess;

struct BackendOptions {
    /// A JSON merge patch over the served configuration, which holds each file of `content/tuning` under its stem:
    /// `R"({"new_player": {"HardCurrency": 5000}, "energy": {"MaxCharges": 2}})"`. A list is replaced as a whole.
    std::string tuning = "{}";
    std::string serializer = "protobuf";  ///< or "json"
    bool maintenance = false;
    bool updateRequired = false;
    bool developmentRoutes = false;

    int matchSize = 1;          ///< this many searching players get their match at once
    int gatherMs = 20'000;      ///< fewer get theirs after this long
    int maxRooms = 2;           ///< with 0, every search times out
    int roomWaitMs = 30'000;    ///< how long a match waits for its room
    float readyTolerance = 20;  ///< seconds that a room waits for fewer than `matchSize` players
};

/// The real `aerovant-backend`, with a data folder and ports of its own. It is ready when the constructor returns.
class LocalBackend {
public:
    explicit LocalBackend(BackendOptions options = {});
    ~LocalBackend();

    /// For `ClientSettings::Load`. The file stays the same through restarts.
    std::filesystem::path SettingsFile() const;
    const std::filesystem::path& DataFolder() const { return _folder.Path(); }
    /// The game server's, on 127.0.0.1.
    int Port() const { return _port; }
    ChildProcess& Process() const { return *_process; }

    /// As by `kill -9`.
    void Kill();
    /// As by `kill -TERM`, which stops its rooms too; it expects a clean end.
    void Stop();
    /// Kills it if it runs, then starts it on the same ports and data with the present `options`.
    void Restart();

    BackendOptions options;

private:
    class PortLease;

    bool TryToStart();

    TempFolder _folder;
    std::unique_ptr<PortLease> _lease;
    int _port = 0;
    std::unique_ptr<ChildProcess> _process;
};

}  // namespace Testing

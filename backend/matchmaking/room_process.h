#pragma once

#include <filesystem>
#include <string>

namespace Backend {

/// One running `aerovant-room`. Should the backend die, the room is asked to terminate: it sees its match out first.
class RoomProcess {
public:
    /// Start it on a thread that lasts as long as the backend. A program that cannot run shows as one that has ended.
    RoomProcess(const std::filesystem::path& program, int port, const std::string& schedulerUrl);
    RoomProcess(const RoomProcess&) = delete;
    /// Kills it if it still runs.
    ~RoomProcess();

    bool HasEnded();
    void AskToTerminate();

private:
    int _pid = 0;  // 0 once it has been waited for
};

}  // namespace Backend

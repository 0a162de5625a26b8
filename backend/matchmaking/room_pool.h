#pragma once

#include <list>
#include <mutex>
#include <optional>

#include "backend/http/http_server.h"
#include "backend/matchmaking/room_process.h"
#include "backend/options.h"

namespace Backend {

/// Starts relay rooms as they are needed, and is the scheduler that they report to.
class RoomPool {
public:
    explicit RoomPool(const Options& options);
    /// Gives the rooms a moment to end by themselves, then kills them.
    ~RoomPool();

    /// Buries dead and silent rooms. Then it starts one, within the limit, if fewer than `wanted` are free or starting.
    void Tend(size_t wanted);
    /// Sets a free room aside for a match and returns its port.
    std::optional<int> Reserve();

private:
    using Clock = std::chrono::steady_clock;

    enum class Status { Starting, Free, Reserved, Occupied, Terminating };

    struct Room {
        Room(int port, const std::string& schedulerUrl);

        int port;
        std::string key;  // in the room's scheduler address, so that only the room can speak for itself
        RoomProcess process;
        Status status = Status::Starting;
        Clock::time_point changedAt = Clock::now();
        Clock::time_point heardAt = Clock::now();
    };

    HttpServer::Response OnReport(const std::string& key, std::optional<Status> status);
    void Sweep();
    void StartRoom();

    const Options& _options;
    std::mutex _mutex;  // reports arrive on the scheduler's threads
    std::list<Room> _rooms;
    int _nextPortOffset = 0;
    Clock::time_point _nextStartAt;
    HttpServer _scheduler;
};

}  // namespace Backend

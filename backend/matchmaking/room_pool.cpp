/*
 * Keeps a list of child room processes and runs the local HTTP server that they report to. Tend
 * clears out lost rooms and starts new ones, Reserve hands out a free one, and OnReport moves a
 * room between states as its requests come in. Reports arrive on the server's threads, so Tend,
 * Reserve and OnReport each hold the mutex throughout, while Sweep and StartRoom rely on Tend
 * holding it for them.
 */
#include "backend/matchmaking/room_pool.h"

#include <algorithm>

#include "backend/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;

constexpr auto SilenceLimit = 100s;     // a room pings every 30
constexpr auto ReservationLimit = 60s;  // for the first player to arrive
constexpr auto PauseAfterFailure = 500ms;
constexpr auto TerminationGrace = 2s;

}  // namespace

// The key has to be initialised before the process, whose address contains it; that follows the
// order of declaration in the struct, not the order written here.
RoomPool::Room::Room(int port, const std::string& schedulerUrl)
    : port(port),
      key(Crypto::RandomText(16)),
      process(Engine::Files::ProgramFolder() / "aerovant-room", port, schedulerUrl + key) {}

RoomPool::RoomPool(const Options& options) : _options(options) {
    const auto route = [this](HttpServer::Method method, const std::string& call, std::optional<Status> status) {
        _scheduler.On(method, "/rooms/([0-9a-f]{32})/" + call, HttpServer::NoCredential,
                      [=, this](const HttpServer::Request& request) { return OnReport(request.captures[0], status); });
    };
    using enum HttpServer::Method;
    // A report that carries a status moves the room to it; "health" carries none and only proves
    // that the room is alive.
    route(Post, "ready", Status::Free);
    route(Post, "allocate", Status::Occupied);
    route(Post, "health", std::nullopt);
    route(Put, "metadata/label", Status::Terminating);
    route(Post, "shutdown", Status::Terminating);
    // Started once the routes are in place. The system picks the port, which StartRoom reads back
    // to build each room's address.
    _scheduler.Start("127.0.0.1", HttpServer::AnyPort);
}

RoomPool::~RoomPool() {
    std::unique_lock lock(_mutex);
    for (Room& room : _rooms) room.process.AskToTerminate();
    // One deadline for all rooms together, so the wait stays near two seconds however many there
    // are.
    const auto deadline = Clock::now() + TerminationGrace;
    while (Clock::now() < deadline && !std::ranges::all_of(_rooms, &RoomProcess::HasEnded, &Room::process)) {
        // Released while sleeping, so that a report from a room that is ending can still be
        // answered.
        lock.unlock();
        std::this_thread::sleep_for(10ms);
        lock.lock();
    }
}

void RoomPool::Tend(size_t wanted) {
    const std::lock_guard lock(_mutex);
    Sweep();
    // Reserved and occupied rooms do not count here but do count towards maxRooms. With wanted at
    // 2, one free and one starting room are enough; with only one of them, a single room is
    // started per call.
    const size_t available = std::ranges::count_if(
        _rooms, [](const Room& room) { return room.status == Status::Starting || room.status == Status::Free; });
    if (available < wanted && std::ssize(_rooms) < _options.maxRooms && Clock::now() >= _nextStartAt) StartRoom();
}

std::optional<int> RoomPool::Reserve() {
    const std::lock_guard lock(_mutex);
    const auto room = std::ranges::find(_rooms, Status::Free, &Room::status);
    if (room == _rooms.end()) return std::nullopt;
    room->status = Status::Reserved;
    room->changedAt = Clock::now();
    return room->port;
}

HttpServer::Response RoomPool::OnReport(const std::string& key, std::optional<Status> status) {
    const std::lock_guard lock(_mutex);
    const auto room = std::ranges::find(_rooms, key, &Room::key);
    if (room == _rooms.end()) return {404};
    room->heardAt = Clock::now();
    // Terminating is final: a late "ready" must not make a room that is shutting down reservable
    // again.
    if (status && room->status != Status::Terminating) {
        room->status = *status;
        room->changedAt = Clock::now();
    }
    return {};
}

void RoomPool::Sweep() {
    const auto now = Clock::now();
    _rooms.remove_if([&](Room& room) {
        // Nobody arrived in time, so the room goes back to being free, and Tend counts it as
        // available in the same call.
        if (room.status == Status::Reserved && now - room.changedAt > ReservationLimit) room.status = Status::Free;
        if (!room.process.HasEnded() && now - room.heardAt < SilenceLimit) return false;

        if (room.status != Status::Terminating) Engine::Log::Warning("The room on port {} is gone", room.port);
        // A room that is lost before it ever reported ready delays the next start, or a program
        // that cannot run would be launched again on every call.
        if (room.status == Status::Starting) _nextStartAt = now + PauseAfterFailure;
        // Removal destroys the room's process object, which kills a room that is silent but still
        // running.
        return true;
    });
}

// The ports are taken in turn, so that one which another program holds does not stop every start.
void RoomPool::StartRoom() {
    // Tend has checked that there are fewer rooms than maxRooms, so some port is unused and the
    // loop ends. With the default options the ports run from 3253 to 3260 and then start over.
    int port = 0;
    do {
        port = _options.FirstRoomPort() + _nextPortOffset;
        _nextPortOffset = (_nextPortOffset + 1) % _options.maxRooms;
    } while (std::ranges::find(_rooms, port, &Room::port) != _rooms.end());

    try {
        _rooms.emplace_back(port, fmt::format("http://127.0.0.1:{}/rooms/", _scheduler.Port()));
    } catch (const std::system_error& error) {
        Engine::Log::Error("{}", error.what());
        _nextStartAt = Clock::now() + PauseAfterFailure;
    }
}

}  // namespace Backend

#include "matchnet/room/room_host.h"

#include "engine/core/application.h"
#include "engine/core/mailbox.h"
#include "engine/core/scenes.h"
#include "platform/signal_watcher.h"

namespace Aerovant::Networking {

GameRoom& OpenRoom(int port, bool hasTransportThread) {
    Object& object = Scenes::Get().Active().AddObject("Room");
    object.SetActive(false);

    // Hooks run in this order: the scheduler client is up before the room reports to it, and the frame in which the
    // last player is ready also starts the match.
    Server& server = object.Add<Server>();
    DrovaneManager& drovaneManager = object.Add<DrovaneManager>();
    GameRoom& room = object.Add<GameRoom>();
    room.server = server;
    room.drovaneManager = drovaneManager;

    server.port = port;
    server.hasOwnThread = hasTransportThread;
    server.Listen();
    object.SetActive(true);
    World::Current().Step(0);
    return room;
}

void RunRoom(int port) {
    using Clock = std::chrono::steady_clock;
    World& world = World::Current();
    const GameRoom& room = OpenRoom(port, false);
    const Action terminate = Bind(room.drovaneManager.Get(), &DrovaneManager::Terminate);
    const Platform::SignalWatcher interruption(SIGINT, [&] { world.GetMailbox()->Post(terminate); });
    Log::Info("Listening on UDP port {}", port);

    for (Clock::time_point last = Clock::now(); !Application::Get().IsQuitRequested();) {
        const float untilPing = room.drovaneManager->SecondsUntilPing();
        room.server->Wait(std::min(untilPing, room.SecondsUntilStart().value_or(untilPing)));
        const Clock::time_point now = Clock::now();
        world.Step(ToSeconds(now - std::exchange(last, now)));
    }
}

}  // namespace Aerovant::Networking

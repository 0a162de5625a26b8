#include "engine/core/mailbox.h"
#include "matchnet/room/room_host.h"
#include "platform/command_line.h"
#include "platform/signal_watcher.h"

namespace {

using namespace Aerovant;
using namespace Aerovant::Networking;

GameRoom& OpenRoomOrExplain(int port) {
    try {
        return OpenRoom(port);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("{}; choose another with --port", error.what()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int port = Server::DefaultPort;
    Platform::CommandLine commandLine("aerovant-room",
                                      "A relay room for online matches. SIGTERM lets the players finish; SIGINT does "
                                      "not.\nEnvironment: READY_TOLERANCE_SECONDS, MAX_PLAYER_COUNT, DROVANE_URL.");
    commandLine.AddOption("--port", port, 1, 65535, "The UDP port to listen on");

    return commandLine.Run(argc, argv, [&] {
        Log::SetTerminalLevel(Log::Level::Info);
        World world;
        const GameRoom& room = OpenRoomOrExplain(port);
        const Platform::SignalWatcher interruption(
            SIGINT, [&] { world.GetMailbox()->Post([&room] { room.drovaneManager->Terminate(); }); });
        Log::Info("Listening on UDP port {}", port);
        RunRoom(room);
    });
}

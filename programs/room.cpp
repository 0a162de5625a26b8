/*
 * Reads the port from the command line and runs one relay room on it until RunRoom returns.
 */
#include "matchnet/room/room_host.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
    using namespace Aerovant;
    using namespace Aerovant::Networking;

    int port = Server::DefaultPort;
    Platform::CommandLine commandLine("aerovant-room",
                                      "A relay room for online matches. SIGTERM lets the players finish; SIGINT does "
                                      "not.\nEnvironment: READY_TOLERANCE_SECONDS, MAX_PLAYER_COUNT, DROVANE_URL.");
    commandLine.AddOption("--port", port, 1, 65535, "The UDP port to listen on");

    return commandLine.Run(argc, argv, [&] {
        Log::SetTerminalLevel(Log::Level::Info);
        // A named local, so the world lasts until RunRoom returns, although it is not passed on.
        World world;
        RunRoom(port);
    });
}

#include "backend/backend.h"

#include <malloc.h>

#include "engine/core/files.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
    // A request's JSON may be many small blocks. By default the heap hands such memory back to the system as soon as a
    // request is done, and the next large request faults it in afresh, which costs more than reading it. Setting either
    // threshold stops the heap from moving the other one, so both are set: left at 128 KiB, the mapping threshold would
    // have every larger block, such as a long array's storage, mapped, faulted in and unmapped each time it is used.
    // 32 MiB is the most that the heap itself would raise it to.
    constexpr int KeptHeap = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptHeap);
    mallopt(M_MMAP_THRESHOLD, KeptHeap);
    Backend::Options options{.dataFolder = Engine::Files::DefaultDataFolder()};
    constexpr int HourMs = 3'600'000;

    Platform::CommandLine line("aerovant-backend", "The game server and the other services that the game talks to.");
    line.AddOption("--data-dir", options.dataFolder, "Where the players and client-settings.json are kept");
    line.AddOption("--listen", options.listen, "The address to listen on; 0.0.0.0 lets other machines in");
    line.AddOption("--public-host", options.publicHost, "The name that clients are given for this machine");
    line.AddOption("--port", options.port, 1, 65000, "The game server's port; the other services take the next ones");
    line.AddOption("--serializer", options.serializer, "How messages travel: protobuf or json");
    line.AddOption("--tuning", options.tuningPatchFile, "A JSON merge patch over the served configuration");
    line.AddFlag("--maintenance", options.maintenance, "Tell every client that the server is in maintenance");
    line.AddOption("--min-version", options.minVersion, "Tell older clients to update");
    line.AddFlag("--development-routes", options.developmentRoutes, "Allow the routes that give something for nothing");
    line.AddOption("--match-size", options.matchSize, 1, 6, "The most players in one match");
    line.AddOption("--gather-ms", options.gatherMs, 0, HourMs, "How long a searching player waits for others");
    line.AddOption("--room-wait-ms", options.roomWaitMs, 0, HourMs, "How long a match waits for a room");
    line.AddOption("--max-rooms", options.maxRooms, 0, 500, "The most relay rooms at one time");

    return line.Run(argc, argv, [&] { Backend::Run(options); });
}

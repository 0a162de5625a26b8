/*
 * Runs the object-replication demo in a window or, with --batch, as a server without one. Either
 * way a world and the demo's screen are built first and the options are copied into the screen's
 * fields; after that the window's host or RunWithoutWindow drives the world.
 */
#include "content/sync_demo/sync_demo.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/desktop/host.h"
#include "netlib/sync/sync_manager.h"
#include "platform/command_line.h"
#include "platform/signal_watcher.h"

namespace {

using namespace Engine;

void RunWithoutWindow(World& world) {
    using Clock = std::chrono::steady_clock;
    // Atomic so that the loop sees the change whichever thread the watchers call from. Declared
    // before them, so it outlives them.
    std::atomic<bool> isAskedToEnd = false;
    const auto end = [&] { isAskedToEnd = true; };
    const Platform::SignalWatcher interruption(SIGINT, end), termination(SIGTERM, end);
    Log::Info("Listening on UDP port {}", SyncKit::SyncStartupHUD::Instance()->serverPort);

    for (Clock::time_point last = Clock::now(); !isAskedToEnd;) {
        // Sleeps only for what is left of the frame: at 50 frames a second, a step of 5 ms leaves
        // about 15 ms. A step of 30 ms is past the mark, so the next follows at once. The rate
        // must be above zero.
        std::this_thread::sleep_until(last + FromSeconds(1.0 / Application::Get().targetFrameRate));
        const Clock::time_point now = Clock::now();
        // Stores the new time and yields the old one, so the world gets the time that really
        // passed.
        world.Step(ToSeconds(now - std::exchange(last, now)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder = Files::DefaultDataFolder() / "sync-demo", host = "localhost", password;
    int port = 7770;
    bool isBatch = false, connectsAtOnce = false;
    Platform::CommandLine commandLine("aerovant-sync-demo", "A demo of the object-replication library.");
    commandLine.AddFlag("--batch", isBatch, "Run the server, without a window");
    commandLine.AddFlag("--connect", connectsAtOnce, "Skip the menu and connect to the host");
    commandLine.AddOption("--host", host, "The server to connect to");
    commandLine.AddOption("--port", port, 1, 65535, "The server's UDP port");
    commandLine.AddOption("--password", password, "What a client has to know to be let in");
    commandLine.AddOption("--data-dir", dataFolder, "Where the nickname is kept");

    return commandLine.Run(argc, argv, [&] {
        Log::SetTerminalLevel(Log::Level::Info);
        World world({.dataFolder = dataFolder});
        SyncKit::SyncStartupHUD& screen = Aerovant::Content::BuildSyncDemo();
        screen.serverPort = port;
        screen.password = password;
        screen.isBatchMode = isBatch;
        screen.isRelease = connectsAtOnce;
        screen.availableHost = {{host, host, port}};
        if (!isBatch) return Desktop::Host(world, "Object replication", {1280, 720}).Run();

        // Ahead of the screen's own start, where a taken port would only be logged.
        SyncKit::SyncManager::StartServer(port, password);
        RunWithoutWindow(world);
    });
}

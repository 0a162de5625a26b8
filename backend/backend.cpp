/*
 * Builds the backend's services on one event loop, writes the settings file that clients connect
 * with, and runs the loop until a signal stops it. Everything lives as a local of Run, so the
 * order of construction matters: later services are handed the earlier ones, and they are
 * destroyed in reverse when the loop ends.
 */
#include "backend/backend.h"

#include <asio/signal_set.hpp>
#include <fmt/core.h>

#include "backend/game/game_server.h"
#include "backend/game/routes.h"
#include "backend/http/web_services.h"
#include "backend/matchmaking/matchmaker.h"
#include "backend/network.h"
#include "backend/time/sntp_server.h"
#include "engine/core/files.h"

namespace Backend {
namespace {

Configuration LoadConfiguration(const Options& options) {
    if (options.tuningPatchFile.empty()) return Configuration::Load();
    const auto patch = Engine::Files::Read(options.tuningPatchFile);
    // A patch that was asked for but cannot be found stops the start, instead of running quietly
    // with the unpatched configuration.
    if (!patch) throw std::invalid_argument("--tuning: there is no file " + options.tuningPatchFile);
    return Configuration::Load(*patch);
}

}  // namespace

void Run(const Options& options) {
    asio::io_context io(1);
    asio::signal_set signals(io, SIGINT, SIGTERM, SIGHUP);
    signals.async_wait([&](std::error_code, int) { io.stop(); });
    RaiseDescriptorLimit();

    // Clients are told this host, which can differ from the address listened on.
    const std::string host = options.publicHost.empty() ? ReachableAddress(options.listen) : options.publicHost;
    const Configuration configuration = LoadConfiguration(options);
    Router router(options);

    const DataFolder folder(options.dataFolder);
    Database database(folder.DatabaseFile());
    Accounts accounts(database, configuration.definitions);
    Leaderboards leaderboards(database);

    // The server listens from here on, but its handlers run only inside io.run(), so the routes
    // added below are in place before a frame is answered.
    GameServer server(io, options, router, database);
    Matchmaker matchmaker(io, options, host, server, accounts);
    AddLoginRoutes(router, server, accounts, configuration);
    AddPlayerRoutes(router, accounts, options);
    matchmaker.AddRoutes(router);
    const WebServices web(options, folder.LoadOrMakeSecrets(), accounts, leaderboards);
    SntpServer timeServer(io, options);

    Platform::ClientSettings settings{.gameServer = {host, static_cast<uint16_t>(options.port)}};
    // Each service adds its own part to the settings, so the file is saved only after both have
    // done so, and a service that fails to start leaves it unwritten.
    web.Describe(host, settings);
    timeServer.Describe(host, settings);
    const auto settingsFile = std::filesystem::path(options.dataFolder) / Platform::ClientSettings::FileName;
    settings.Save(settingsFile);
    fmt::print("Backend ready on {}:{}. Players connect with --settings {}\n", host, options.port,
               settingsFile.string());
    // Output to a pipe is buffered, and a process waiting for the ready line would not see it
    // while the loop runs.
    std::fflush(stdout);

    io.run();
}

}  // namespace Backend

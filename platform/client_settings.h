#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Platform {

/// The file "client-settings.json": the only place where a client finds a host or a credential.
struct ClientSettings {
    static constexpr const char* FileName = "client-settings.json";

    struct GameServer {
        std::string host = "127.0.0.1";
        uint16_t port = 3250;
        std::string stagingHost;

        JSON_FIELDS(host, port, stagingHost)
    };

    struct Leaderboard {
        std::string host = "127.0.0.1";
        uint16_t port = 3251;
        std::string username;
        std::string password;

        JSON_FIELDS(host, port, username, password)
    };

    /// An HTTPS service with basic authentication. Without an address it is not used.
    struct PinnedService {
        std::string url;
        std::string username;
        std::string password;
        std::vector<std::string> certificates;  ///< PEM; the server must hold the key of one of them

        JSON_FIELDS(url, username, password, certificates)
    };

    struct TimeSources {
        std::string url;
        std::vector<std::string> ntpServers;  ///< "host" or "host:port"

        JSON_FIELDS(url, ntpServers)
    };

    /// Pages that the game opens in the browser.
    struct Links {
        std::string storePage = "https://aerovant.example/download";
        std::string chatGroup = "https://aerovant.example/community";

        JSON_FIELDS(storePage, chatGroup)
    };

    GameServer gameServer;
    Leaderboard leaderboard;
    PinnedService remoteConfig;
    PinnedService store;  ///< redeems the test store's receipts
    TimeSources time;
    Links links;

    JSON_FIELDS(gameServer, leaderboard, remoteConfig, store, time, links)

    /// The current world's settings. Assign them before the first scene loads.
    static ClientSettings& Current();

    /// A missing or blank file gives the defaults. A malformed one throws, without quoting its content.
    static ClientSettings Load(const std::filesystem::path& path);
    /// Only its owner can read the file.
    void Save(const std::filesystem::path& path) const;
};

}  // namespace Platform

#pragma once

#include <string>

namespace Backend {

/// How the backend is run. `docs/backend.md` describes each.
struct Options {
    std::string dataFolder;
    std::string listen = "127.0.0.1";
    std::string publicHost;  ///< what clients are told to connect to; found out when empty
    int port = 3250;
    std::string serializer = "protobuf";
    std::string tuningPatchFile;

    bool maintenance = false;
    std::string minVersion;
    bool developmentRoutes = false;

    int matchSize = 6;
    int gatherMs = 3000;
    int roomWaitMs = 15000;
    int maxRooms = 8;

    int HttpPort() const { return port + 1; }
    int SntpPort() const { return port + 1; }  ///< UDP, beside the HTTP time source
    int HttpsPort() const { return port + 2; }
    int FirstRoomPort() const { return port + 3; }
};

}  // namespace Backend

#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Platform::GameServer {

/// The body of a client's first frame.
struct Handshake {
    std::string platform;
    std::string buildNumber;
    std::string version;
    Engine::OrderedMap<std::string, std::string> options;

    JSON_FIELDS(platform, buildNumber, version, options)
};

}  // namespace Platform::GameServer

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Aerovant::Networking {

/// The room's settings from the environment. A variable that is missing or no number leaves the default.
struct ServerDefines {
    /// Read on the world's first use.
    static ServerDefines& Get();

    static std::optional<std::string> GetString(const char* key);
    static std::optional<float> GetFloat(const char* key);
    static std::optional<int32_t> GetInt(const char* key);

    /// Seconds for which the first ready player waits for the others.
    float ReadyTolerance = GetFloat("READY_TOLERANCE_SECONDS").value_or(5);
    int32_t MaxPlayerCount = GetInt("MAX_PLAYER_COUNT").value_or(6);
    std::string DrovaneUrl = GetString("DROVANE_URL").value_or("http://localhost:9358");
};

}  // namespace Aerovant::Networking

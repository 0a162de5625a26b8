#pragma once

#include <map>
#include <optional>
#include <string>

namespace Brakken::MetagameBase {

using ErrorMetadata = std::map<std::string, std::string>;

/// Why a request to the game server failed. The code is the server's, or the library's own.
struct MetagameError {
    std::string Code;
    std::string Msg;
    ErrorMetadata Metadata;

    bool operator==(const MetagameError&) const = default;
};

/// Empty on success.
using MaybeError = std::optional<MetagameError>;

/// How a request ended.
template <class TResponse>
struct Outcome {
    std::optional<TResponse> response;
    MaybeError error;
};

}  // namespace Brakken::MetagameBase

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::MetagameClientErrors {

inline constexpr const char* Malformed = "AV-400";
inline constexpr const char* Forbidden = "AV-403";
inline constexpr const char* Conflict = "AV-409";
inline constexpr const char* Maintenance = "AV-503";
inline constexpr const char* UpdateRequired = "AV-426";
inline constexpr const char* NotEnoughCurrency = "AV-CURR-000";
inline constexpr const char* NotEnoughEnergy = "AV-ENRG-000";

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::MetagameClientErrors

// The game builds on this library throughout, and uses its plain names.
namespace Aerovant::Metagame {
using namespace Brakken::MetagameBase;
}

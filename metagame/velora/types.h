#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velora {

enum class VeloraNetWorkState { Closed, Connecting, FailToConnect, Connected, Disconnected, Timeout, Error, Kicked };
enum class VeloraClientState { Inited, Connecting, Connected, Disconnecting, Unknown };
enum class VeloraLogLevel { Debug, Info, Warn, Error, Disable };

constexpr std::string_view NameOf(VeloraNetWorkState state) {
    constexpr std::string_view names[] = {"Closed",       "Connecting", "FailToConnect", "Connected",
                                          "Disconnected", "Timeout",    "Error",         "Kicked"};
    return names[static_cast<int>(state)];
}

/// The code of a request that failed on this side of the connection.
inline constexpr char InternalErrorCode[] = "VEL-LIB-INT";

/// Why a request failed.
struct VeloraError {
    std::string Code;
    std::string Msg;
    std::optional<std::map<std::string, std::string>> Metadata;
};

/// Why a connection failed.
struct NetworkError {
    std::string Error;
    std::string Description;
};

/// What the binding reports about one client, through that client's dispatcher.
class IVeloraListener {
public:
    virtual void OnRequestResponse(uint32_t rid, const std::string& body) = 0;
    virtual void OnRequestError(uint32_t rid, const VeloraError& error) = 0;
    virtual void OnNetworkEvent(VeloraNetWorkState state, const std::optional<NetworkError>& error) = 0;
    virtual void OnUserDefinedPush(const std::string& route, const std::string& body) = 0;

protected:
    ~IVeloraListener() = default;
};

}  // namespace Velora

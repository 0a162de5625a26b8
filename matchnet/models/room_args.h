#pragma once

#include "matchnet/models/wire.h"

// What a client and its room tell each other.
namespace Aerovant::Networking::inline Models {

namespace RoomRoutes {
inline constexpr char Ping[] = "ping";
inline constexpr char Pong[] = "pong";
inline constexpr char Ready[] = "ready";
inline constexpr char Start[] = "start";
inline constexpr char Relay[] = "relay";
inline constexpr char NotifyDisconnect[] = "notifyDisconnect";
}  // namespace RoomRoutes

struct PingArgs final : Scheme::ISerializable {
    float Timestamp;  ///< on the sender's own clock

    explicit PingArgs(float timestamp = 0) : Timestamp(timestamp) {}
    void OnSerialize(Scheme& scheme) override;
};

struct PongArgs final : Scheme::ISerializable {
    float PingTimestamp;
    float Timestamp;  ///< on the room's clock

    explicit PongArgs(float pingTimestamp = 0, float timestamp = 0)
        : PingTimestamp(pingTimestamp), Timestamp(timestamp) {}
    void OnSerialize(Scheme& scheme) override;
};

struct ReadyArgs final : Scheme::ISerializable {
    int32_t PlayerIndex;

    explicit ReadyArgs(int32_t playerIndex = 0) : PlayerIndex(playerIndex) {}
    void OnSerialize(Scheme& scheme) override;
};

struct StartArgs final : Scheme::ISerializable {
    std::vector<int32_t> PlayerIndexes;

    void OnSerialize(Scheme& scheme) override;
};

struct NotifyDisconnectArgs final : Scheme::ISerializable {
    int32_t PlayerIndex;

    explicit NotifyDisconnectArgs(int32_t playerIndex = 0) : PlayerIndex(playerIndex) {}
    void OnSerialize(Scheme& scheme) override;
};

/// A message for the other players. The room passes it on without looking inside.
struct RelayArgs final : Scheme::ISerializable {
    std::string Route;
    Bytes Data;

    explicit RelayArgs(std::string route = {}, Bytes data = {}) : Route(std::move(route)), Data(std::move(data)) {}
    void OnSerialize(Scheme& scheme) override;
};

}  // namespace Aerovant::Networking::inline Models

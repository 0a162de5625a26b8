#pragma once

#include "matchnet/models/wire.h"

namespace Aerovant::Networking {

/// The envelope of every datagram between a client and its room.
struct Rpc final : Scheme::ISerializable {
    std::string Route;
    float Timestamp;  ///< when it was first sent, on the room's clock
    Bytes Data;       ///< the payload, whose type follows from the route

    explicit Rpc(std::string route = {}, float timestamp = 0, Bytes data = {})
        : Route(std::move(route)), Timestamp(timestamp), Data(std::move(data)) {}

    void OnSerialize(Scheme& scheme) override;

    /// The match clock: this world's seconds, whatever the time scale.
    static float Now();

    static Bytes Serialize(const Scheme::ISerializable& message);

    /// Throws `InvalidDataError` unless the bytes hold a `T`.
    template <class T>
    static T Deserialize(ByteView data) {
        T message;
        DeserializeInto(message, data);
        return message;
    }

private:
    static void DeserializeInto(Scheme::ISerializable& message, ByteView data);
};

/// The payload of a route that has nothing to say but its name.
struct NoPayload final : Scheme::ISerializable {
    void OnSerialize(Scheme&) override {}
};

}  // namespace Aerovant::Networking

#pragma once

#include "netlib/sync/protocol/sync_filter.h"
#include "netlib/sync/protocol/uid.h"

namespace SyncKit {

struct SyncPacket : Scheme::ISerializable {
    /// The receiver's tick counter at the time of sending, as far as the sender can tell.
    int32_t timestamp = 0;

    void OnSerialize(Scheme& scheme) final;

private:
    /// The fields after the time stamp.
    virtual void Serialize_F(Scheme& scheme) = 0;
};

/// The server's greeting, which gives a client its id.
struct SyncPacket_Handshake final : SyncPacket {
    uint64_t peerId = 0;
    int32_t remoteTimestamp = 0;  ///< the sender's own tick counter

    void Serialize_F(Scheme& scheme) override;
};

struct SyncPacket_Timestamp final : SyncPacket {
    int32_t remoteTimestamp = 0;

    void Serialize_F(Scheme& scheme) override;
};

struct SyncPacket_Spawn final : SyncPacket {
    std::string prefabName;
    Uid uid;
    Bytes data;  ///< the walks of all the object's behaviours

    void Serialize_F(Scheme& scheme) override;
};

/// What a state and a remote call have in common: one walk, which the server passes on as the filter says.
struct FilteredPacket : SyncPacket {
    bool reliable = false;
    OptionalFilter filter;
    uint8_t index = 0;  ///< of the behaviour in its object, or of the call's class in the registry
    Bytes data;

    bool IsServerOnly() const { return filter && filter->IsServerOnly(); }

protected:
    void SerializeBody(Scheme& scheme, bool& option);
};

struct SyncPacket_Sync final : FilteredPacket {
    Uid uid;
    bool bypass = false;  ///< the server passes the state on before its own behaviour reacts to it

    void Serialize_F(Scheme& scheme) override;
};

struct SyncPacket_Destroy final : SyncPacket {
    Uid uid;

    void Serialize_F(Scheme& scheme) override;
};

/// A client has left, and its objects go with it.
struct SyncPacket_DestroyPeer final : SyncPacket {
    uint64_t peerId = 0;

    void Serialize_F(Scheme& scheme) override;
};

/// What a client wants filters to know about it.
struct SyncPacket_SetContext final : SyncPacket {
    uint64_t bitmask = 0;
    Vec3 position;

    void Serialize_F(Scheme& scheme) override;
};

struct SyncPacket_RPC final : FilteredPacket {
    uint64_t peerId = 0;    ///< the caller
    bool loopback = false;  ///< the caller gets it back too

    void Serialize_F(Scheme& scheme) override;
};

/// Calls `handle` with the packet as its own type, if that is one of `Kinds`.
template <class... Kinds>
void Dispatch(Scheme::ISerializable& packet, auto handle) {
    ((typeid(packet) == typeid(Kinds) ? handle(static_cast<Kinds&>(packet)) : void()), ...);
}

}  // namespace SyncKit

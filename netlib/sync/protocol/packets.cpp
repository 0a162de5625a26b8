/*
 * Turns packets into bytes and back, with one walk over the fields for writing and reading alike.
 * OnSerialize puts the time stamp first and then hands over to the packet's own Serialize_F, so
 * the order of the calls here is the wire layout, and both ends must share it.
 */
#include "netlib/sync/protocol/packets.h"

namespace SyncKit {

void SyncPacket::OnSerialize(Scheme& scheme) {
    scheme.Set(timestamp);
    Serialize_F(scheme);
}

void SyncPacket_Handshake::Serialize_F(Scheme& scheme) {
    scheme.Set(peerId);
    scheme.Set(remoteTimestamp);
}

void SyncPacket_Timestamp::Serialize_F(Scheme& scheme) {
    scheme.Set(remoteTimestamp);
}

void SyncPacket_Spawn::Serialize_F(Scheme& scheme) {
    scheme.Set(prefabName);
    scheme.Set(uid);
    scheme.Set(data, Scheme::DefaultMaxLength);
}

// The option is the one flag that differs by kind: bypass for a state, loopback for a remote call.
void FilteredPacket::SerializeBody(Scheme& scheme, bool& option) {
    scheme.Set(reliable);
    scheme.Set(option);
    scheme.SetNullable(filter, [&](auto& slot) { scheme.Set(slot.Value); });
    scheme.Set(index);
    scheme.Set(data, Scheme::DefaultMaxLength);
}

void SyncPacket_Sync::Serialize_F(Scheme& scheme) {
    scheme.Set(uid);
    SerializeBody(scheme, bypass);
}

void SyncPacket_Destroy::Serialize_F(Scheme& scheme) {
    scheme.Set(uid);
}

void SyncPacket_DestroyPeer::Serialize_F(Scheme& scheme) {
    scheme.Set(peerId);
}

void SyncPacket_SetContext::Serialize_F(Scheme& scheme) {
    scheme.SetCompressed(bitmask);
    scheme.Set(position);
}

void SyncPacket_RPC::Serialize_F(Scheme& scheme) {
    scheme.SetCompressed(peerId);
    SerializeBody(scheme, loopback);
}

}  // namespace SyncKit

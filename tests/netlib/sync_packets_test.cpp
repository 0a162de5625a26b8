/*
 * Pins the bytes of the sync packets, so that a changed code, field order or number width fails
 * here. The tests fill in packets and hand them to ExpectWire, which writes each with
 * SyncManager's protocol, then reads the expected bytes and writes them again. Each packet starts
 * with a one-byte code and a four-byte timestamp, low byte first.
 */
#include <gmock/gmock.h>

#include "netlib/sync/sync_manager.h"
#include "tests/support/hex.h"

namespace SyncKit {
namespace {

using Testing::FromHex;
using Testing::ToHex;

/// The packet has to be those bytes, and so has the one that is read from them.
void ExpectWire(SyncPacket& packet, int32_t timestamp, const std::string& hex) {
    auto& protocol = SyncManager::Protocol();
    packet.timestamp = timestamp;
    EXPECT_EQ(ToHex(protocol.Serialize(&packet)), hex);
    EXPECT_EQ(ToHex(protocol.Serialize(protocol.Deserialize(FromHex(hex)).get())), hex);
}

TEST(SyncPackets, KeepTheirCodesAndLayouts) {
    SyncPacket_Handshake handshake;
    handshake.peerId = 3;
    handshake.remoteTimestamp = 120;
    ExpectWire(handshake, 0, "01 00 00 00 00 03 00 00 00 00 00 00 00 78 00 00 00");

    SyncPacket_Timestamp stamp;
    stamp.remoteTimestamp = 300;
    ExpectWire(stamp, 10, "02 0A 00 00 00 2C 01 00 00");

    SyncPacket_Spawn spawn;
    spawn.prefabName = "a";
    // The 300 takes two bytes of seven bits each, low bits first: 0x2C plus 0x80 for "more
    // follows" gives AC, then 02.
    spawn.uid = {1, 300};
    spawn.data = {0xAA};
    ExpectWire(spawn, 1, "03 01 00 00 00 01 61 01 AC 02 01 AA");

    SyncPacket_Destroy destroy;
    destroy.uid = {2, 5};
    ExpectWire(destroy, 7, "05 07 00 00 00 02 05");

    SyncPacket_DestroyPeer leaver;
    leaver.peerId = 2;
    ExpectWire(leaver, 1, "06 01 00 00 00 02 00 00 00 00 00 00 00");

    SyncPacket_SetContext context;
    context.bitmask = 5;
    context.position = {1, 0, 0};
    ExpectWire(context, 1, "07 01 00 00 00 05 00 00 80 3F 00 00 00 00 00 00 00 00");

    SyncPacket_RPC call;
    call.peerId = 2;
    call.reliable = true;
    call.index = 1;
    ExpectWire(call, 9, "08 09 00 00 00 02 01 01 00");
}

TEST(SyncPackets, CarryOnlyThePartsOfAFilterThatAreSet) {
    SyncPacket_Sync sync;
    sync.uid = {1, 2};
    sync.reliable = true;
    sync.data = {0xAA};
    // The first byte tells which parts follow: 0x04 a filter, 0x08 its bitmask, 0x10 a place and
    // radius, 0x20 and 0x40 the two peer lists. So 0x65 has both lists but no bitmask, as AllBits
    // is left out, while a bitmask of 0 is written.
    const std::pair<OptionalFilter, std::string> cases[] = {
        {std::nullopt, "01"},
        {SyncFilter::ForBitmask(3), "0D 03"},
        {SyncFilter::ServerOnly, "0D 00"},
        {SyncFilter::ForBitmask(AllBits, {4}, {5, 6}), "65 01 04 02 05 06"},
        {SyncFilter::Around({0, 0, 1}, 2), "15 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 40"},
    };
    for (const auto& [filter, hex] : cases) {
        sync.filter = filter;
        ExpectWire(sync, 5, "04 05 00 00 00 01 02 " + hex + " 00 01 AA");
    }
}

}  // namespace
}  // namespace SyncKit

/*
 * Pins the exact bytes of room and gameplay messages, so that a changed field order or width fails
 * here. Payloads are compared with literal hex or read from it; numbers put their low byte first,
 * and the short strings and lists used here open with a one-byte count. Rotations are compared by
 * the turn they make, not by their bytes.
 */
#include <gmock/gmock.h>

#include "matchnet/models/gameplay_args.h"
#include "matchnet/models/room_args.h"
#include "matchnet/rpc/rpc.h"
#include "tests/support/hex.h"

namespace Aerovant::Networking {
namespace {

using Testing::FromHex;
using Testing::ToHex;

/// The payload has to be those bytes, and so has the one that is read from them.
template <class T>
void ExpectWire(const T& payload, const std::string& hex) {
    EXPECT_EQ(ToHex(Rpc::Serialize(payload)), hex);
    // Reading and writing again needs no comparison operator on T: a filled field that the reader
    // skips or misplaces comes out as other bytes.
    EXPECT_EQ(ToHex(Rpc::Serialize(Rpc::Deserialize<T>(FromHex(hex)))), hex);
}

const std::string NoTurn = "00 00 00 00 00 00 00 00 00 00 00 00";
const std::string OneUp = "00 00 00 00 00 00 80 3F 00 00 00 00";

TEST(Payloads, RoomMessagesKeepTheirLayout) {
    // 05 counts the letters of "ready", 00 00 48 41 is 12.5f, 04 counts the bytes of the nested
    // ReadyArgs, and 03 00 00 00 is its index.
    ExpectWire(Rpc("ready", 12.5f, Rpc::Serialize(ReadyArgs(3))), "05 72 65 61 64 79 00 00 48 41 04 03 00 00 00");
    ExpectWire(PongArgs(1, 2), "00 00 80 3F 00 00 00 40");
    ExpectWire(RelayArgs("a", {7}), "01 61 01 07");
    StartArgs start;
    start.PlayerIndexes = {0, 3};
    ExpectWire(start, "02 00 00 00 00 03 00 00 00");

    // 16000 bytes of data still survive the trip; one more has to throw.
    EXPECT_NO_THROW(Rpc::Deserialize<Rpc>(Rpc::Serialize(Rpc("", 0, Bytes(16000)))));
    EXPECT_THROW(Rpc::Deserialize<Rpc>(Rpc::Serialize(Rpc("", 0, Bytes(16001)))),
                 SchemeSerialization::InvalidDataError);
}

TEST(Payloads, GameplayMessagesKeepTheirLayout) {
    ExpectWire(SerializableBool::True, "01");
    ExpectWire(SerializableInt(258), "02 01 00 00");

    JetTakeDamageArgs hit;
    hit.Damage = 10;
    // Without a source the message ends in a single 00. Once one is set, that byte becomes 01 and
    // the source's fields follow it.
    ExpectWire(hit, "00 00 20 41 00");
    DamageSource& source = hit.Source.emplace();
    source.playerId = "a";
    source.playerName = "b";
    source.team = Gameplay::TeamType::Defender;
    source.weapon = Gameplay::Weapon::Rifle;
    ExpectWire(hit, "00 00 20 41 01 01 61 01 62 01 00 02 00");

    ExpectWire(Rpc::Deserialize<ShipTakeDamageArgs>(FromHex("02 00 00 00 00 00 20 41 01 61")),
               "02 00 00 00 00 00 20 41 01 61");

    const auto jet = Rpc::Deserialize<JetCreateArgs>(
        FromHex("01 61 01 62 01 63 01 64 05 00 00 00 00 00 00 00 06 00 00 00 07 00 00 00 " + NoTurn + " " + OneUp +
                " 01 00 00 00"));
    EXPECT_EQ(jet.Id + jet.PlayerName + jet.MatchJetDataJson + jet.PlayerCountryCode, "abcd");
    EXPECT_EQ(std::tuple(jet.PlayerXp, jet.SpawnIndex, jet.Score, jet.Position, jet.Team),
              std::tuple(5, 6, 7, Axis::Up, Gameplay::TeamType::Defender));

    const auto missile =
        Rpc::Deserialize<MissileCreateArgs>(FromHex("01 61 01 62 01 63 " + NoTurn + " " + OneUp + " 01 00 00 00"));
    EXPECT_EQ(std::tuple(missile.Id + missile.TargetId + missile.ShooterId, missile.Position, missile.Team),
              std::tuple("abc", Axis::Up, Gameplay::TeamType::Defender));
    EXPECT_EQ(Rpc::Deserialize<MissileSyncArgs>(FromHex(NoTurn + " " + OneUp)).Position, Axis::Up);
}

TEST(Payloads, ASnapshotKeepsItsRotation) {
    for (const Vec3& angles : {Vec3(10, 200, -30), Vec3(90, 45, 20), Vec3(170, 0, 90)}) {
        JetSyncArgs sent;
        sent.Rotation = FromEuler(angles);
        sent.PhysicsVelocity = Axis::Up;
        const Bytes bytes = Rpc::Serialize(sent);
        // The first 12 bytes hold the rotation and are left out, because one rotation can be
        // written as several sets of angles.
        EXPECT_EQ(ToHex(std::span(bytes).subspan(12)), NoTurn + " " + OneUp);
        EXPECT_LT(Angle(Rpc::Deserialize<JetSyncArgs>(bytes).Rotation, sent.Rotation), 0.2f);
    }
}

}  // namespace
}  // namespace Aerovant::Networking

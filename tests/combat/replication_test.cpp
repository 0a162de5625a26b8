/*
 * Runs a room and up to two devices in one process, each in a World of its own, and checks that
 * what happens on one device reaches the other. Until moves them all forward together, and On
 * enters a device's world for anything that looks up the current one. Most tests call Start first,
 * which returns once both sides have each other's jet. The rest drive the room with an irregular
 * peer or with one player missing.
 */
#include "combat/replication/jet_remote_system.h"
#include "combat/replication/missile_remote_system.h"
#include "combat/replication/snapshots.h"
#include "combat/weapons/jet_flare_system.h"
#include "matchnet/room/room_host.h"
#include "matchnet/room/server_defines.h"
#include "tests/combat/combat_test.h"
#include "tests/support/free_port.h"

namespace Testing {
namespace {

TEST(Snapshots, AReplicaMovesBetweenThemAndNotFarPastTheLast) {
    Networking::Timeline<JetSyncArgs> timeline;
    const auto add = [&](float time, float x, float heading) {
        JetSyncArgs args;
        // Position and velocity get the same value, so either one shows how far the blend has
        // come.
        args.Position = args.PhysicsVelocity = {x, 0, 0};
        args.Rotation = AngleAxis(heading, Axis::Up);
        timeline.Add(time, args);
    };
    const auto at = [&](float now) { return Interpolate(timeline, now, 0.1f); };

    EXPECT_FALSE(at(9));
    add(10, 100, 350);
    // A time before the first snapshot gives nothing, the same as an empty timeline.
    EXPECT_FALSE(at(9.9f));
    EXPECT_THAT(at(10)->Position, IsAt({100, 0, 0}));
    add(10.1f, 120, 10);
    EXPECT_THAT(at(10.05f)->PhysicsVelocity, IsAt({110, 0, 0}));
    // Halfway from 350 to 10 degrees is 0 by the short way round. Averaging the numbers would give
    // 180 and turn the jet about.
    EXPECT_THAT(at(10.05f)->Rotation * Axis::Forward, IsAt(Axis::Forward));
    // The last two snapshots are 20 apart over 0.1 seconds. Going on at that pace to 10.3 would
    // reach 160, but the limit of 0.1 past the last one stops it at 140.
    EXPECT_THAT(at(10.3f)->Position, IsAt({140, 0, 0}));
}

/// Players in slots 0 and 3 of a real room, each in a world of their own.
class Replication : public testing::Test {
protected:
    struct Device {
        Device(int slot, int port)
            : world({.randomSeed = static_cast<uint64_t>(slot)}),  // what they draw alike is not by chance
              match({.host = "127.0.0.1",
                     .port = port,
                     .teamSize = 3,
                     .playerIndex = slot,
                     .players = {{"Host"}, {}, {}, {"Guest"}},
                     .online = true}) {}

        // Members are built in this order and destroyed in reverse, so the world is there before
        // its match and outlasts it.
        World world;
        HeadlessMatch match;
    };

    // The members are set up before this body runs, so the port is chosen and the room's world
    // exists when the room opens.
    Replication() {
        Networking::ServerDefines::Get() = {600, 2, fmt::format("http://127.0.0.1:{}", FreePort())};
        Networking::OpenRoom(port);
    }

    /// Steps every world until the condition holds in the device's.
    [[nodiscard]] bool Until(Device& device, const std::function<bool()>& condition) {
        // Entering the room's world first makes the delta below the room's. Both devices move by
        // that same unscaled step, even while a countdown holds their own time still. A device
        // that is not there is skipped, and the condition runs in the given device's world.
        const World::Enter enter(room);
        return WaitUntil([&] {
            for (std::optional<Device>* other : {&host, &guest}) {
                if (*other) (*other)->world.Step(Time::UnscaledDelta());
            }
            return On(device, condition);
        });
    }

    // The world is left again on return. A pointer handed back can still be used, but another
    // lookup needs its own On.
    template <class Work>
    static auto On(Device& device, Work work) -> decltype(work()) {
        const World::Enter enter(device.world);
        return work();
    }

    static Object* Jet(Device& device, const char* id) {
        return On(device, [&] { return GetJetById(id); });
    }

    void Start() {
        host.emplace(0, port);
        guest.emplace(3, port);
        // The assertion leaves only this function when it fails, so callers wrap Start in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(Until(*host, [&] { return Jet(*host, "J3") && Jet(*guest, "J0") && guest->match.hasStarted; }));
    }

    // Declared first and so destroyed last: the log still records while the devices and then the
    // room close down.
    LogRecorder log;
    const int port = FreePort();
    World room;
    std::optional<Device> host, guest;
};

TEST_F(Replication, DamageDeathRespawnAndMissilesReachTheOtherDevice) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // One jet seen from both sides: owner is the guest's own, replica is the host's copy of it.
    Object &owner = guest->match.Player(), &replica = *Jet(*host, "J3");
    const Vec3 spawn = replica.Position();
    EXPECT_TRUE(Until(*host, [&] { return Distance(replica.Position(), spawn) > 20; }));

    On(*host, [&] { host->match.Player().Require<JetMissileSystem>().Shoot(replica.Get<TargeteableComponent>()); });
    EXPECT_TRUE(Until(*guest, [] {
        const auto& missiles = ComponentsContainer<MissileRemoteSystem>::List();
        return !missiles.empty() && missiles[0]->id == "J0.M0" && missiles[0]->targetId == "J3";
    }));

    On(*host, [&] {
        // The hits land on the host's copy. Its death is then awaited there, while the owner's
        // health on the guest has to show the same two hits, none lost or counted twice.
        for (int hit = 0; hit < 2; ++hit) HealthOf(replica).TakeDamage(100, By(host->match.Player()));
    });
    ASSERT_TRUE(Until(*host, [&] { return !replica.Require<JetHealthSystem>().IsAlive(); }));
    EXPECT_EQ(HealthOf(owner).Health(), HealthOf(owner).MaxHealth() - 200);
    EXPECT_EQ(HealthOf(replica).Lives, HealthOf(owner).Lives);
    EXPECT_EQ(replica.Require<ScoreComponent>().Deaths.Value, 1);
    EXPECT_EQ(Jet(*guest, "J0")->Require<ScoreComponent>().Kills.Value, 1);

    // The respawn goes the other way: it is called on the owner's device and has to bring the
    // host's copy back to life.
    On(*guest, [&] { owner.Require<JetHealthSystem>().RespawnJet(); });
    EXPECT_TRUE(Until(*host, [&] { return replica.Require<JetHealthSystem>().IsAlive(); }));
}

TEST_F(Replication, BothDevicesShowTheSameBotsAndTheNextMatchOthers) {
    // Name and flag of the four slots that no player holds.
    const auto botsOn = [](Device& device) {
        std::vector<std::pair<std::string, Ui::Sprite>> bots;
        for (const int slot : {1, 2, 4, 5}) {
            const auto& pilot = device.match.Bot(slot).Require<NameComponent>();
            bots.emplace_back(pilot.playerName, pilot.flag);
        }
        return bots;
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto firstBots = botsOn(*host);
    // The two worlds have different seeds, so equal bots cannot come from each device drawing its
    // own.
    EXPECT_EQ(botsOn(*guest), firstBots);
    const auto countdownNames = [](const HeadlessMatch& match) {
        std::vector<std::string> names;
        for (const Combatant& pilot : match.pilots) names.push_back(pilot.Name);
        return names;
    };
    EXPECT_EQ(countdownNames(host->match), countdownNames(guest->match));

    // Both have to leave before the next Start, which counts on an empty room.
    host.reset();
    guest.reset();
    ASSERT_NO_FATAL_FAILURE(Start());  // in the same room, now empty again
    EXPECT_EQ(botsOn(*guest), botsOn(*host));
    EXPECT_NE(botsOn(*host), firstBots);
}

TEST_F(Replication, TheNextPlayerTakesOverTheBotsOfAHostWhoLeaves) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The guest's copy of a bot that the host runs. It is dead when the host leaves, so the
    // handover has to include a respawn that is still pending.
    Object& downed = guest->match.Bot(1);
    On(*host, [&] { HealthOf(host->match.Bot(1)).TakeDamage(9999, {}); });
    ASSERT_TRUE(Until(*guest, [&] { return !downed.Require<JetHealthSystem>().IsAlive(); }));

    host.reset();
    ASSERT_TRUE(Until(*guest, [] { return !GetJetById("J0"); }));
    // Every slot but the guest's own 3. Slot 0, which the host has just left, now needs a bot too.
    for (const int slot : {0, 1, 2, 4, 5}) {
        EXPECT_TRUE(guest->match.Bot(slot).Require<JetAISystem>().IsLive()) << slot;
        EXPECT_FALSE(guest->match.Bot(slot).Require<JetRemoteSystem>().IsEnabled()) << slot;
    }
    EXPECT_TRUE(downed.Require<JetHealthSystem>().IsWaitingToRespawn());
}

TEST_F(Replication, WhatAPeerGetsWrongIsDroppedAndItsSlotIsStillGivenUp) {
    // This host joins from the room's own world, and never announces a proper jet.
    Object& rogue = Scenes::Get().Active().AddObject("Rogue");
    // Kept inactive until the client and the networking data are in place, so the manager does not
    // become active without them.
    rogue.SetActive(false);
    auto& peer = rogue.Add<NetworkingManager>();
    peer.client = rogue.Add<Networking::Client>();
    peer.networkingData = &Content::Tuning().Networking();
    rogue.SetActive(true);
    const auto connection = peer.Connect("127.0.0.1", port);
    ASSERT_TRUE(WaitUntil([&] { return connection.IsDone(); }));
    peer.Ready(0);
    guest.emplace(3, port);
    // From here on the peer's calls run in the room's world, and the guest's is entered through
    // Until and On.
    const World::Enter enter(room);
    ASSERT_TRUE(Until(*guest, [&] { return guest->match.hasStarted; }));

    const std::string loadout =
        MatchJetData{"kestrel", Metagame::MetagameAircraftsCache::DefaultAircraftUpgrades(), 1}.Serialize();
    // Each entry spoils one field of a jet that is otherwise proper for slot 0, so nothing else
    // can be the reason for dropping it: another player's or a bot's id, a wrong spawn or team, a
    // position that is not a number, and three kinds of bad loadout.
    const std::function<void(JetCreateArgs&)> faults[] = {
        [](auto& jet) { jet.Id = "J3"; },
        [](auto& jet) { jet.Id = "BotJ1"; },
        [](auto& jet) { jet.SpawnIndex = 3; },
        [](auto& jet) { jet.Team = TeamType(2); },
        [](auto& jet) { jet.Position.y = NAN; },
        [](auto& jet) { jet.MatchJetDataJson = "{"; },
        [](auto& jet) { jet.MatchJetDataJson = R"({"AircraftDataId":"kite"})"; },
        [](auto& jet) { jet.MatchJetDataJson = R"({"AircraftDataId":"kestrel","Upgrades":{"wings":1}})"; }};
    for (const auto& fault : faults) {
        JetCreateArgs jet;
        jet.Id = "J0";
        jet.MatchJetDataJson = loadout;
        fault(jet);
        peer.RelayEvent("createJet", jet);
    }
    JetTakeDamageArgs jetDamage;
    jetDamage.Damage = NAN;
    peer.RelayEvent("J3/takeDamage", jetDamage);
    ShipTakeDamageArgs shipDamage;
    shipDamage.Damage = 1;
    // A ship has parts 0 to 3, so -1 and 4 lie just outside on either side, and 0 is the one that
    // counts.
    for (const int part : {-1, 4, 0}) {
        shipDamage.PartIndex = part;
        peer.RelayEvent("Escort/takeDamage", shipDamage);
    }
    // Proper damage goes last and serves as a marker: when it shows on the guest, the events sent
    // before it have had their turn.
    jetDamage.Damage = 1;
    peer.RelayEvent("J3/takeDamage", jetDamage);

    const HealthComponent& health = HealthOf(guest->match.Player());
    // A NaN in the health would end this wait too, but then fail the exact comparison below.
    ASSERT_TRUE(Until(*guest, [&] { return health.Health() != health.MaxHealth(); }));
    EXPECT_EQ(health.Health(), health.MaxHealth() - 1);
    const HealthComponent& part = *guest->match.Controller().objectives[0]->parts[0]->healthComponent;
    EXPECT_EQ(part.Health(), part.MaxHealth() - 1);
    EXPECT_FALSE(On(*guest, [] { return Scenes::Get().FindObject("Remote Jet"); }));

    peer.Disconnect();
    EXPECT_TRUE(Until(*guest, [&] { return guest->match.Bot(0).Require<JetAISystem>().IsLive(); }));
    EXPECT_TRUE(guest->match.Bot(1).Require<JetAISystem>().IsLive());
}

TEST_F(Replication, ARoomThatNeverStartsTheMatchIsGivenUp) {
    guest.emplace(3, port);
    ASSERT_TRUE(Until(*guest, [&] {
        // The condition runs in the guest's world, so the room's has to be entered again to find
        // its GameRoom.
        const World::Enter enter(room);
        return Scenes::Get().FindComponent<Networking::GameRoom>()->SecondsUntilStart().has_value();
    }));
    // One long step takes the guest past the timeout without waiting for it in real time.
    guest->world.Step(MatchController::StartTimeout + 1);
    EXPECT_TRUE(Until(*guest, [&] { return guest->match.hasFailed; }));
    EXPECT_EQ(log.TakeErrors("did not start"), 1);
}

}  // namespace
}  // namespace Testing

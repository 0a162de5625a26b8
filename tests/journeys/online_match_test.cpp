#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "combat/bots/jet_ai_system.h"
#include "combat/damage/jet_health_system.h"
#include "combat/hud/feed/death_log_element.h"
#include "combat/hud/gameplay_view.h"
#include "combat/hud/score/score_table_controller.h"
#include "combat/match/jet_roles.h"
#include "combat/match/match_controller.h"
#include "combat/replication/jet_remote_system.h"
#include "combat/replication/jet_sync_system.h"
#include "combat/weapons/shooter.h"
#include "content/tuning/tuning.h"
#include "engine/core/scenes.h"
#include "metagame/ranking/ranking_client.h"
#include "tests/support/child_process.h"
#include "tests/support/game/driver.h"
#include "tests/support/game/onboarding_skipper.h"
#include "tests/support/game/running_game.h"
#include "tests/support/local_backend.h"
#include "tests/support/log_recorder.h"
#include "tests/support/stepping.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Aerovant::Gameplay;
using Clock = std::chrono::steady_clock;

/// One player's machine, and what it has seen of the match.
struct Device {
    RunningGame game;
    std::optional<OnboardingSkipper> onboardingSkipper;  // these players have been through it
    bool isLaunched = false;
    Scope untilQuit;
    bool hasWatchedMatch = false;
    std::optional<TeamType> winner;
    int xpGain = 0;
    int softGain = 0;
    Clock::time_point startedAt;
    double bytesPerSecond = 0;                   ///< both ways, from the start of the match to its end
    std::map<std::string, int> deathsAnnounced;  ///< of the jets that it simulates
    std::map<std::string, int> deathsSeen;       ///< of the jets that another device simulates
};

/// A point of a jet's way, at a time shared by every device of the test process.
struct Sample {
    double time;
    Vec3 position;
    bool isAlive;
};

/// A match short enough for a test: the convoy arrives after that many seconds.
std::string ShortMatch(int seconds) {
    return fmt::format(R"({{"convoy": {{"StartingEta": {}}}, "bot_health": {{"Health": 10}},
                           "player_health": {{"Health": 10, "TimeToRespawn": 2}}}})",
                       seconds);
}

/// Where every replica was, beside where its owner had been one playback delay before.
class ReplicaTracker {
public:
    /// `now` is the moment to which every world has just been stepped.
    void Record(const std::vector<std::unique_ptr<Device>>& devices, double now) {
        for (size_t i = 0; i < devices.size(); ++i) {
            Device& device = *devices[i];
            if (!device.isLaunched) continue;
            const World::Enter enter(device.game.GetWorld());
            for (const IdComponent* id : ComponentsContainer<IdComponent>::ListIterator()) {
                const Object& jet = id->Owner();
                const auto* const health = jet.Get<JetHealthSystem>();
                if (!jet.IsActiveInHierarchy() || !health) continue;
                // The aircraft model, as the player sees it; the owner sends its pose.
                const Vec3 model = health->GameplayAircraftVisuals().GetJetTransform().DrawnTransform().position;
                const Sample sample{now, model, health->IsAlive()};
                if (const auto* sync = jet.Get<JetSyncSystem>(); sync && sync->IsEnabled()) {
                    _paths[id->id].push_back(sample);
                } else if (const auto* remote = jet.Get<JetRemoteSystem>(); remote && remote->IsEnabled()) {
                    _replicas[{i, id->id}].push_back(sample);
                }
            }
        }
    }

    struct Figures {
        size_t samples = 0;
        double mean = 0;
        double worst = 0;
    };

    /// Leaves out the moments around deaths and respawns, when a jet is put somewhere else.
    Figures Measure(double delay) const {
        Figures figures;
        double sum = 0;
        for (const auto& [key, samples] : _replicas) {
            const auto path = _paths.find(key.second);
            if (path == _paths.end()) continue;
            for (const Sample& sample : samples) {
                const std::optional<Vec3> owner = OwnerAt(path->second, sample.time - delay);
                if (!owner || !sample.isAlive) continue;
                const double distance = Distance(*owner, sample.position);
                sum += distance;
                figures.worst = std::max(figures.worst, distance);
                ++figures.samples;
            }
        }
        if (figures.samples > 0) figures.mean = sum / static_cast<double>(figures.samples);
        return figures;
    }

private:
    static constexpr double Margin = 0.5;  // seconds around a death or a respawn

    static std::optional<Vec3> OwnerAt(const std::vector<Sample>& path, double time) {
        const auto after = std::ranges::lower_bound(path, time, {}, &Sample::time);
        if (after == path.begin() || after == path.end()) return {};
        if (!std::ranges::all_of(std::ranges::lower_bound(path, time - Margin, {}, &Sample::time),
                                 std::ranges::upper_bound(path, time + Margin, {}, &Sample::time), &Sample::isAlive))
            return {};
        const Sample& before = *(after - 1);
        const float factor = static_cast<float>((time - before.time) / (after->time - before.time));
        return Lerp(before.position, after->position, factor);
    }

    std::map<std::string, std::vector<Sample>> _paths;
    std::map<std::pair<size_t, std::string>, std::vector<Sample>> _replicas;
};

/// The room that the backend started on that port, or 0.
int RoomProcessOn(const LocalBackend& backend, int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream commandLine(entry.path() / "cmdline");
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(commandLine, argument, '\0');) arguments.push_back(argument);
        if (arguments.size() != 3 || !arguments[0].ends_with("aerovant-room") || arguments[2] != std::to_string(port)) {
            continue;
        }
        std::ifstream status(entry.path() / "stat");
        std::string pid, name, state;
        int parent = 0;
        status >> pid >> name >> state >> parent;
        if (parent == backend.Process().Id()) return std::stoi(pid);
    }
    return 0;
}

/// Several games without a window, each on a world and data folder of its own, against the real backend and the rooms
/// that it starts. They are stepped together in real time, since the room's clock is.
class OnlineMatch : public testing::Test, public Tracked {
protected:
    ~OnlineMatch() override { Expire(); }

    /// Launches that many games, which the backend matches with each other, and waits for their main menus.
    void Launch(int count) {
        options.matchSize = count;
        options.readyTolerance = 30;
        backend.emplace(options);
        for (int i = 0; i < count; ++i) {
            Device& device = *devices.emplace_back(std::make_unique<Device>());
            device.game.randomSeed = i + 1;
            Relaunch(device);
        }
    }

    void Relaunch(Device& device) {
        device.game.Launch(backend->SettingsFile());
        On(device, [&] {
            device.onboardingSkipper.emplace(*Onboarding::OnboardingController::Instance());
            Framework::OnboardingPresenter() = Ref<Framework::IOnboardingPresenter>(&*device.onboardingSkipper);
        });
        device.isLaunched = true;
        device.hasWatchedMatch = false;
        ASSERT_TRUE(WaitAll([&] { return On(device, [] { return Driver::IsShown("HangarView"); }); }));
    }

    /// Ends the game at once, wherever it is: its world goes, and its connections with it. The room still gets the
    /// transport's goodbye, so it hears of the leave at once and not after its time-out.
    static void Kill(Device& device) {
        device.untilQuit.End();
        device.game.Quit();
        device.isLaunched = false;
    }

    template <class Work>
    static auto On(Device& device, Work work) -> decltype(work()) {
        const World::Enter enter(device.game.GetWorld());
        return work();
    }

    /// Steps every running game by the real time that has passed, until the condition holds.
    [[nodiscard]] bool WaitAll(const std::function<bool()>& condition, double realSeconds = 90) {
        const Clock::time_point deadline = Clock::now() + FromSeconds(realSeconds);
        for (Clock::time_point last = Clock::now(); !condition();) {
            if (last > deadline) return false;
            std::this_thread::sleep_until(last + std::chrono::milliseconds(2));
            const Clock::time_point now = Clock::now();
            const double seconds = ToSeconds(now - std::exchange(last, now));
            for (const auto& device : devices) {
                if (!device->isLaunched) continue;
                On(*device, [&] {
                    World::Current().Step(seconds);
                    WatchMatch(*device);
                });
            }
            replicas.Record(devices, ToSeconds(now.time_since_epoch()));
        }
        return true;
    }

    void PlayFor(double realSeconds) {
        (void)WaitAll([] { return false; }, realSeconds);
    }

    /// Waits until all games show that, and taps it on each.
    void TapOnAll(std::string_view path) {
        for (const auto& device : devices) {
            if (!device->isLaunched) continue;
            ASSERT_TRUE(WaitAll([&] { return On(*device, [&] { return Driver::CanTap(path); }); })) << path;
            On(*device, [&] { Driver::Tap(path); });
        }
    }

    /// Through the end panel, and the promotion if there is one.
    void LeaveTheMatch(Device& device) {
        const auto canGoOn = [&] {
            return On(device, [] { return Driver::CanTap("ContinueButton") || Driver::CanTap("RankUp/CloseButton"); });
        };
        ASSERT_TRUE(WaitAll(canGoOn));
        if (On(device, [] { return Driver::CanTap("RankUp/CloseButton"); })) {
            On(device, [] { Driver::Tap("RankUp/CloseButton"); });
            ASSERT_TRUE(WaitAll([&] { return On(device, [] { return Driver::CanTap("ContinueButton"); }); }));
        }
        On(device, [] { Driver::Tap("ContinueButton"); });
    }

    /// From the main menus to a running match, with a bot at the stick of every player's jet.
    void StartMatch() {
        TapOnAll("HangarView/BattleButton");
        TapOnAll("StartButton");
        ASSERT_TRUE(WaitAll([&] {
            return std::ranges::all_of(
                devices, [](const auto& device) { return On(*device, [] { return Driver::IsShown("Hud"); }); });
        })) << "The match did not start everywhere";
        for (const auto& device : devices) On(*device, [] { HandToBotPilot(Player()); });
    }

    void PlayToTheEnd() {
        ASSERT_TRUE(WaitAll([&] {
            return std::ranges::all_of(devices,
                                       [](const auto& device) { return !device->isLaunched || device->winner; });
        })) << "The match did not end everywhere";
    }

    /// Subscribes to what the match of this world tells, once there is one.
    void WatchMatch(Device& device) {
        if (device.hasWatchedMatch) return;
        const Ref<MatchController> match = Scenes::Get().FindComponent<MatchController>();
        if (!match) return;
        device.hasWatchedMatch = true;
        Device* const seer = &device;
        const Ref<Networking::Client> client = Scenes::Get().FindComponent<Networking::Client>();
        if (network) client->Transport().SetSimulation(*network);
        match->OnMatchStarted.Add(device.untilQuit, [seer] { seer->startedAt = Clock::now(); });
        match->OnMatchEnded.Add(device.untilQuit, [seer, client](TeamType winner, int xp, int, int soft) {
            seer->winner = winner;
            seer->xpGain = xp;
            seer->softGain = soft;
            const Platform::TransportStatistics traffic = client->Transport().Statistics();
            seer->bytesPerSecond = static_cast<double>(traffic.bytesSent + traffic.bytesReceived) /
                                   ToSeconds(Clock::now() - seer->startedAt);
        });
        JetSyncSystem::OnSyncDisabled().Add(
            device.untilQuit, [seer](const std::string& id, TeamType, bool) { ++seer->deathsAnnounced[id]; });
        JetRemoteSystem::OnRemoteDisabled().Add(
            device.untilQuit, [seer](const std::string& id, TeamType, bool) { ++seer->deathsSeen[id]; });
    }

    static Object& Player() { return ComponentsContainer<PlayerJetComponent>::First().Owner(); }
    static HealthComponent& HealthOf(const Object& jet) { return jet.Require<HealthComponent>(); }
    static MatchController& Match() { return *Scenes::Get().FindComponent<MatchController>(); }
    static int Slot(Device& device) {
        return On(device, [] { return Match().MatchData().playerIndex; });
    }
    /// The matchmaker hands out the slots in the order in which the searches reach it.
    Device& InSlot(int slot) const {
        for (const auto& device : devices) {
            if (device->isLaunched && Slot(*device) == slot) return *device;
        }
        throw std::out_of_range(fmt::format("No game plays in slot {}", slot));
    }
    static Object& Bot(Device& device, int slot) {
        return On(device, [&]() -> Object& { return Match().bots.at(slot)->Owner(); });
    }

    /// Whether each death that an owner announced has been seen once, and only once, on every other device.
    bool DeathsAgree() const {
        for (const auto& owner : devices) {
            for (const auto& other : devices) {
                if (other == owner) continue;
                for (const auto& [id, deaths] : owner->deathsAnnounced) {
                    const auto seen = other->deathsSeen.find(id);
                    if ((seen == other->deathsSeen.end() ? 0 : seen->second) != deaths) return false;
                }
            }
        }
        return true;
    }

    int AllDeaths() const {
        int count = 0;
        for (const auto& device : devices) {
            for (const auto& [id, deaths] : device->deathsAnnounced) count += deaths;
        }
        return count;
    }

    /// What each player has, device by device.
    struct Balances {
        std::vector<int64_t> xp, soft, fuel;
    };

    Balances TakeBalances() const {
        Balances balances;
        for (const auto& device : devices) {
            const Metagame::MetagameCacheCollection& caches = On(
                *device, [&]() -> auto& { return device->game.Caches(); });
            balances.xp.push_back(caches.Player().XP());
            balances.soft.push_back(caches.Player().SoftCurrency());
            balances.fuel.push_back(caches.Energy().Charges());
        }
        return balances;
    }

    /// Back to the hangar, then a new login on every device: what the match paid has to be on the server.
    void ExpectRewardsAfterANewLogin(const Balances& before) {
        for (const auto& device : devices) ASSERT_NO_FATAL_FAILURE(LeaveTheMatch(*device));
        std::vector<int64_t> softAfter, fuelAfter;
        for (const auto& device : devices) {
            ASSERT_TRUE(WaitAll([&] { return On(*device, [] { return Driver::IsShown("HangarView"); }); }));
            softAfter.push_back(On(*device, [&] { return device->game.Caches().Player().SoftCurrency(); }));
            fuelAfter.push_back(On(*device, [&] { return device->game.Caches().Energy().Charges(); }));
        }
        PlayFor(1);  // lets the reports leave

        for (size_t i = 0; i < devices.size(); ++i) {
            Device& device = *devices[i];
            Kill(device);
            ASSERT_NO_FATAL_FAILURE(Relaunch(device));
            const auto& caches = On(
                device, [&]() -> auto& { return device.game.Caches(); });
            EXPECT_EQ(caches.Player().XP(), before.xp[i] + device.xpGain) << i;
            EXPECT_GE(caches.Player().SoftCurrency(), before.soft[i] + device.softGain) << i;
            EXPECT_EQ(caches.Player().SoftCurrency(), softAfter[i]) << i;
            EXPECT_EQ(caches.Energy().Charges(), fuelAfter[i]) << i << ": a promotion fills the tank";
        }

        Device& first = *devices[0];
        const auto top = On(first, [] { return Metagame::RankingClient::GetTop(); });
        ASSERT_TRUE(WaitAll([&] { return top.IsDone(); }));
        for (const auto& device : devices) {
            const auto& player = On(
                *device, [&]() -> auto& { return device->game.Caches().Player(); });
            EXPECT_THAT(top.Result(),
                        testing::Contains(testing::AllOf(testing::Field(&Metagame::Member::Name, player.Name()),
                                                         testing::Field(&Metagame::Member::Score, player.XP()))));
        }
    }

    /// Two players, 2 s into a match of 20 s. Gives what they had before it.
    Balances StartAShortMatchOfTwo() {
        options.tuning = ShortMatch(20);
        Launch(2);
        const Balances before = TakeBalances();
        if (!testing::Test::HasFatalFailure()) StartMatch();
        PlayFor(2);
        return before;
    }

    /// Prints the figures, too.
    void ExpectReplicasToFollowTheirOwners() {
        const ReplicaTracker::Figures figures =
            replicas.Measure(On(*devices[0], [] { return Content::Tuning().Networking().Delay(); }));
        double traffic = 0;
        for (const auto& device : devices) traffic = std::max(traffic, device->bytesPerSecond);
        fmt::print(
            "Replicas, from {} samples: {:.1f} m from their owners' paths on average, {:.1f} m at worst; "
            "at most {:.0f} bytes a second for a game\n",
            figures.samples, figures.mean, figures.worst, traffic);
        EXPECT_GT(figures.samples, 1000);
        // Jets fly at 100 to 200 m/s, so a replica that stood still or lagged a snapshot behind would be far off.
        EXPECT_LT(figures.mean, 10);
    }

    /// A whole match of that many players, from their search to what they find after a new login.
    void PlayWholeMatch(int count) {
        if (options.tuning == "{}") options.tuning = ShortMatch(20);
        ASSERT_NO_FATAL_FAILURE(Launch(count));
        const Balances before = TakeBalances();

        ASSERT_NO_FATAL_FAILURE(StartMatch());
        std::vector<int> slots;
        for (const auto& device : devices) slots.push_back(Slot(*device));
        EXPECT_EQ(std::ssize(std::set(slots.begin(), slots.end())), count) << "two players in one slot";
        for (size_t i = 0; i < devices.size(); ++i) {
            On(*devices[i], [&] {
                const int charges = Content::Tuning().Energy().ChargesPerMatch();
                EXPECT_EQ(devices[i]->game.Caches().Energy().Charges(), before.fuel[i] - charges) << i;
                for (const int slot : slots) {
                    EXPECT_TRUE(GetJetById(fmt::format("J{}", slot))) << "slot " << slot << " on " << i;
                }
            });
        }
        if (count < 6) {
            EXPECT_TRUE(Bot(InSlot(0), 5).Require<JetAISystem>().IsLive()) << "the host flies the bots";
            EXPECT_TRUE(Bot(InSlot(1), 5).Require<JetRemoteSystem>().IsEnabled());
        }

        // A few deaths for certain, besides those of the fight: every pilot crashes once, early on.
        PlayFor(3);
        for (const auto& device : devices) On(*device, [] { HealthOf(Player()).TakeDamage(9999, {}); });

        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        for (const auto& device : devices) EXPECT_EQ(device->winner, devices[0]->winner);
        EXPECT_GE(AllDeaths(), count);
        EXPECT_TRUE(WaitAll([&] { return DeathsAgree(); }, 10)) << "a death was lost or counted twice";
        fmt::print("{} players: {} deaths were announced, and the {} won\n", count, AllDeaths(),
                   devices[0]->winner == TeamType::Attacker ? "attackers" : "defenders");
        ExpectReplicasToFollowTheirOwners();
        ASSERT_NO_FATAL_FAILURE(ExpectRewardsAfterANewLogin(before));
    }

    LogRecorder log;
    BackendOptions options;
    std::optional<LocalBackend> backend;
    std::vector<std::unique_ptr<Device>> devices;
    ReplicaTracker replicas;
    std::optional<Platform::NetworkSimulation> network;  ///< on every game's side of its connection to the room
};

TEST_F(OnlineMatch, TwoPlayersAreMatchedPayFuelAndAgreeOnTheEndOfTheMatch) {
    ASSERT_NO_FATAL_FAILURE(PlayWholeMatch(2));
}

TEST_F(OnlineMatch, SixPlayersAreMatchedPayFuelAndAgreeOnTheEndOfTheMatch) {
    ASSERT_NO_FATAL_FAILURE(PlayWholeMatch(6));
}

TEST_F(OnlineMatch, SixPlayersAgreeOnALossyAndSlowNetworkAndReplicasFollowTheirOwners) {
    network = {.lossPercent = 10, .minLatency = 150, .maxLatency = 150};
    ASSERT_NO_FATAL_FAILURE(PlayWholeMatch(6));
}

TEST_F(OnlineMatch, BothPlayersSeeTheSamePilotsAndABotsKillNamesOneOfThem) {
    ASSERT_NO_FATAL_FAILURE(Launch(2));
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    Device &host = InSlot(0), &guest = InSlot(1);
    for (int slot = 2; slot < 6; ++slot) {
        const auto &hosts = Bot(host, slot).Require<NameComponent>(),
                   &guests = Bot(guest, slot).Require<NameComponent>();
        EXPECT_THAT(hosts.playerName, testing::MatchesRegex("[A-Za-z0-9.]{2,19}")) << slot;
        EXPECT_EQ(guests.playerName, hosts.playerName) << slot;
        EXPECT_EQ(guests.flag, hosts.flag) << slot;
    }
    // Each device lists its own side first, so the rows come in another order.
    const auto tableOf = [](Device& device) {
        return On(device, [] {
            std::set<std::pair<std::string, Ui::Sprite>> rows;
            const auto& table = *Driver::Require("GameplayView").Require<GameplayView>().scoreTableController;
            for (const auto* side : {&table.allyPlayersInfo, &table.enemyPlayersInfo}) {
                for (const Ref<ScorePlayerInfo>& row : *side) rows.emplace(row->PlayerName(), row->flag->sprite);
            }
            return rows;
        });
    };
    EXPECT_EQ(tableOf(guest), tableOf(host));
    EXPECT_EQ(tableOf(host).size(), 6);

    // The host flies the bot, so the guest hears of the kill only from the host.
    const std::string botName = On(host, [&] { return Bot(host, 2).Require<NameComponent>().playerName; });
    const std::string guestName = On(guest, [] { return Player().Require<NameComponent>().playerName; });
    On(host, [&] { HealthOf(*GetJetById("J1")).TakeDamage(9999, DescribeShooter(&Bot(host, 2), Weapon::Rifle)); });
    const auto feedOf = [](Device& device) {
        return On(device, [] {
            std::vector<std::pair<std::string, std::string>> rows;
            Driver::Require("KillFeed").ForEachInChildren<DeathLogElement>([&](const DeathLogElement& row) {
                rows.emplace_back(row.agentText->IsLive() ? row.agentText->Value() : "", row.targetText->Value());
            });
            return rows;
        });
    };
    const auto hasTheKill = [&](Device& device) {
        return std::ranges::count(feedOf(device), std::pair(botName, guestName));
    };
    EXPECT_TRUE(WaitAll([&] { return hasTheKill(host) && hasTheKill(guest); }, 10));
}

TEST_F(OnlineMatch, WhenTheHostIsKilledTheNextPlayerFliesTheBotsAndTheLeaversSlot) {
    options.tuning = R"({"convoy": {"StartingEta": 25}, "bot_health": {"Health": 1000}})";  // bots that stay up
    ASSERT_NO_FATAL_FAILURE(Launch(3));
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    Device &host = InSlot(0), &newHost = InSlot(1), &guest = InSlot(2);
    PlayFor(2);

    Kill(host);
    ASSERT_TRUE(WaitAll([&] {
        return On(newHost, [] { return !GetJetById("J0"); }) && On(guest, [] { return !GetJetById("J0"); }) &&
               On(newHost, [] { return Match().bots[0]->Owner().IsActive(); });
    }));
    for (const int slot : {0, 3, 4, 5}) {
        EXPECT_TRUE(Bot(newHost, slot).Require<JetAISystem>().IsLive()) << slot;
        EXPECT_FALSE(Bot(newHost, slot).Require<JetRemoteSystem>().IsEnabled()) << slot;
        EXPECT_TRUE(Bot(guest, slot).Require<JetRemoteSystem>().IsEnabled()) << slot;
    }

    // The bots fly on, here and as the guest sees them, and what the guest deals them reaches their new owner.
    std::vector<float> damages;
    auto& ownBot = Bot(newHost, 0);
    On(newHost,
       [&] { HealthOf(ownBot).OnDamage.Add(this, [&](float damage, const auto&) { damages.push_back(damage); }); });
    ASSERT_TRUE(WaitAll([&] { return On(newHost, [&] { return ownBot.Require<JetHealthSystem>().IsAlive(); }); }));
    const Vec3 ownedAt = On(newHost, [&] { return ownBot.Position(); });
    const Vec3 seenAt = On(guest, [&] { return Bot(guest, 0).Position(); });
    PlayFor(2);
    EXPECT_GT(Distance(On(newHost, [&] { return ownBot.Position(); }), ownedAt), 100);
    EXPECT_GT(Distance(On(guest, [&] { return Bot(guest, 0).Position(); }), seenAt), 100);
    ASSERT_TRUE(WaitAll([&] { return On(guest, [&] { return Bot(guest, 0).Require<JetHealthSystem>().IsAlive(); }); }));
    On(guest, [&] {
        DamageSource source;
        source.playerId = Player().Require<IdComponent>().id;
        HealthOf(Bot(guest, 0)).TakeDamage(0.25f, source);
    });
    EXPECT_TRUE(WaitAll([&] { return std::ranges::count(damages, 0.25f) == 1; }, 10));

    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_EQ(newHost.winner, guest.winner);
}

/// The rooms play on without the backend, and what each result screen showed counts once it is back.
TEST_F(OnlineMatch, WhenTheBackendIsKilledDuringAMatchWhatItPaidCountsOnceTheBackendIsBack) {
    Balances before;
    ASSERT_NO_FATAL_FAILURE(before = StartAShortMatchOfTwo());
    backend->Kill();
    PlayFor(4);
    backend->Restart();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_NO_FATAL_FAILURE(ExpectRewardsAfterANewLogin(before));
}

/// Its rooms stop with it, so each device plays the match to its end alone, and the backend is still away then.
TEST_F(OnlineMatch, WhenTheBackendIsStoppedDuringAMatchWhatItPaidCountsOnceTheBackendIsBack) {
    Balances before;
    ASSERT_NO_FATAL_FAILURE(before = StartAShortMatchOfTwo());
    backend->Stop();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_EQ(log.TakeErrors("Lost connection!"), 2);
    backend->Restart();
    ASSERT_NO_FATAL_FAILURE(ExpectRewardsAfterANewLogin(before));
}

TEST_F(OnlineMatch, WhenTheRoomIsKilledTheMatchRunsToItsEndAndLeadsBackToTheHangar) {
    Balances before;
    ASSERT_NO_FATAL_FAILURE(before = StartAShortMatchOfTwo());
    const int room = RoomProcessOn(*backend, On(*devices[0], [] { return Match().MatchData().port; }));
    ASSERT_NE(room, 0);
    kill(room, SIGKILL);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_EQ(log.TakeErrors("Lost connection!"), 2);
    ASSERT_NO_FATAL_FAILURE(ExpectRewardsAfterANewLogin(before));
}

}  // namespace
}  // namespace Testing

/*
 * Fills the slots of a match with jets and keeps them filled as players come and go. `SetUpPlayer`
 * comes first and readies the local jet, `FillSlots` then settles who is online and gives the
 * other slots to bots, and after that the room's news creates or removes replicas.
 * `_onlinePlayers` ties these steps together: while it is empty, news is stored, and its lowest
 * slot decides which device simulates the bots.
 */
#include "combat/match/match_roster.h"

#include "app/data/definitions/rank_data.h"
#include "app/data/tuning/projectile_data.h"
#include "app/data/utils/game_utils.h"
#include "combat/damage/jet_health_system.h"
#include "combat/damage/spawn_point_controller.h"
#include "combat/match/jet_roles.h"
#include "combat/replication/jet_remote_system.h"
#include "combat/replication/jet_sync_system.h"
#include "combat/replication/missile_remote_system.h"
#include "metagame/caches/metagame_aircrafts_cache.h"

namespace Aerovant::Gameplay::inline GameplayControllers {
namespace {

// Devices must agree on the id of a slot: `CreateRemoteJet` accepts a jet by it, and missiles
// carry it as their shooter, so slot 2 is `J2` everywhere.
std::string PlayerJetId(int slot) {
    return fmt::format("J{}", slot);
}

const SpawnPointController& SpawnPoints() {
    return ComponentsContainer<SpawnPointController>::First();
}

/// What every device of an online match knows alike: the players that the match data lists, and the moment at which
/// the room started the match, which differs from match to match.
std::string SharedSeed(const Metagame::MatchData& match, const Networking::MatchStart& start) {
    // The time goes in by its bits, so not even the smallest difference is lost to decimal
    // rounding: the float 1.0 gives `3f800000`.
    std::string seed = fmt::format("{:08x}", std::bit_cast<uint32_t>(start.roomTime));
    for (const Metagame::PlayerInfo& player : match.players) {
        fmt::format_to(std::back_inserter(seed), "\n{}\n{}\n{}", player.Name, player.CountryCode, player.Xp);
    }
    return seed;
}

void DestroyRemoteMissilesOf(const std::string& shooterId) {
    for (MissileRemoteSystem* missile : ComponentsContainer<MissileRemoteSystem>::ListIterator()) {
        if (missile->shooterId == shooterId) missile->DestroyMissile(false);
    }
}

}  // namespace

// The cast, the configuration and the scorekeeper are held by reference and must outlive the
// roster.
MatchRoster::MatchRoster(const MatchCast& cast, const RemoteConfigCollection& configCollection,
                         const Aircrafts::AircraftPrefabsCollection& aircraftPrefabsCollection, Ref<IMatchHud> hud,
                         Scorekeeper& scorekeeper)
    : _cast(cast),
      _configCollection(configCollection),
      _gameplayJetDataFactory(aircraftPrefabsCollection, configCollection),
      _hud(std::move(hud)),
      _scorekeeper(scorekeeper) {}

TeamType MatchRoster::GetTeam(int slot) const {
    const Metagame::MatchData& match = *_cast.matchData;
    // Slots alternate between the sides. Online with two or more players the even ones attack,
    // whatever `isAttackMode` says. Otherwise, with `isAttackMode` false, slot 0 gives `true ==
    // false` and defends, while slot 1 gives `false == false` and attacks.
    const bool evenSlotsAttack = (match.online && match.players.size() > 1) || match.isAttackMode;
    return (slot % 2 == 0) == evenSlotsAttack ? TeamType::Attacker : TeamType::Defender;
}

void MatchRoster::SetUpPlayer(const std::string& aircraftId, const Metagame::UpgradeLevels& upgrades, int playerXp) {
    const int slot = PlayerSlot();
    if (!IsPlayerSlot(slot)) throw std::out_of_range(fmt::format("The match has no slot {} for the player", slot));

    Object& jet = _cast.playerJet->Owner();
    const Metagame::PlayerInfo& player = _cast.matchData->players[slot];
    jet.Require<IdComponent>().id = PlayerJetId(slot);
    NamePilot(jet, player.Name, player.CountryCode, player.Xp);
    jet.Require<TeamComponent>().TeamType = GetTeam(slot);
    // Neighbouring slots are on opposite sides, so each pair shares an index within its own side:
    // slots 4 and 5 both get 2.
    jet.Require<JetHealthSystem>().spawnIndex = slot / 2;
    jet.Require<ScoreComponent>().Elo = playerXp;
    _eloAlly += playerXp;

    _playerLoadout = Loadout(aircraftId, upgrades);
    SetUpAtSpawnPoint(jet, _gameplayJetDataFactory.CreateGameplayJetData(_playerLoadout));
    // Enabling opens the jet's routes under its id, which must therefore be set by now.
    jet.Require<JetSyncSystem>().SetEnabled(true);
    _scorekeeper.WatchJet(jet);
    jet.Require<JetHealthSystem>().DoRespawnJet();
}

void MatchRoster::FillSlots(const Networking::MatchStart& start) {
    // The set stops being empty here, so news is handled at once from now on. Being a set, it also
    // absorbs the player's own slot if the room lists it again.
    _onlinePlayers = {PlayerSlot()};
    for (const int slot : start.playerIndexes) {
        if (IsPlayerSlot(slot)) {
            _onlinePlayers.insert(slot);
        } else {
            Log::Warning("Dropped the unknown slot {} from the room's players", slot);
        }
    }

    std::optional<Random::SharedGenerator> sharedDraws;
    if (_cast.matchData->online) sharedDraws.emplace(SharedSeed(*_cast.matchData, start));
    for (int slot = 0; slot < std::ssize(_cast.bots); ++slot) {
        Ui::Sprite flag;
        std::string name = fmt::format("Bot {}", slot + 1);
        if (sharedDraws) {
            // Drawn for the players' slots too, so that a slot's bot does not depend on who holds the others.
            flag = _cast.flagCollection->GetRandomFlag(*sharedDraws);
            name = Utils::GameUtils::GetRandomBotName(*sharedDraws);
        }
        if (_onlinePlayers.contains(slot)) {
            const Metagame::PlayerInfo& player = _cast.matchData->players[slot];
            _hud->AddPlayer(player.Name, _cast.flagCollection->GetByCountryCode(player.CountryCode).sprite,
                            GetTeam(slot));
        } else {
            AddBot(slot, std::move(name), sharedDraws ? flag : _cast.flagCollection->GetRandomFlag());
        }
    }
    // Runs last and in the order of arrival, when the slots are filled and a leaver's slot can
    // pass to a bot. The queue is emptied before the first call, so the loop runs over a list that
    // no call can change.
    for (const Action& news : std::exchange(_earlyNews, {})) news();
}

// The counterpart of `CreateRemoteJet` on the other devices. Needs `SetUpPlayer` to have run.
// `PlayerXp` picks the rank icon there, while `Score` is added to the side's sum.
JetCreateArgs MatchRoster::DescribePlayer() const {
    const Object& jet = _cast.playerJet->Owner();
    const Metagame::PlayerInfo& player = _cast.matchData->players[PlayerSlot()];
    JetCreateArgs args;
    args.Id = jet.Require<IdComponent>().id;
    args.PlayerName = player.Name;
    args.MatchJetDataJson = _playerLoadout.Serialize();
    args.PlayerCountryCode = player.CountryCode;
    args.PlayerXp = player.Xp;
    args.SpawnIndex = jet.Require<JetHealthSystem>().spawnIndex;
    args.Score = jet.Require<ScoreComponent>().Elo;
    args.Rotation = jet.Rotation();
    args.Position = jet.Position();
    args.Team = GetTeam(PlayerSlot());
    return args;
}

void MatchRoster::HandleCreateJet(const JetCreateArgs& args) {
    if (_onlinePlayers.empty()) return _earlyNews.push_back([this, args] { HandleCreateJet(args); });
    try {
        CreateRemoteJet(args);
    } catch (const std::exception& error) {
        Log::Warning("Dropped another player's jet: {}", error.what());
    }
}

void MatchRoster::HandlePlayerDisconnected(int slot) {
    if (_onlinePlayers.empty()) return _earlyNews.push_back([this, slot] { HandlePlayerDisconnected(slot); });
    // Also catches a repeated notice, as the first one has removed the slot from the set.
    if (slot == PlayerSlot() || !_onlinePlayers.contains(slot)) {
        return Log::Warning("Dropped the leaving of slot {}, which no other player holds", slot);
    }

    // Asked before the slot is erased, as the next lowest becomes host right then. With slots 0, 2
    // and 3 online, the leaving of 0 makes 2 the host, and its device takes over the bots below.
    const bool wasHost = IsHost(slot);
    _onlinePlayers.erase(slot);
    if (const auto jet = _remoteJets.extract(PlayerJetId(slot))) jet.mapped()->Destroy();
    DestroyRemoteMissilesOf(PlayerJetId(slot));

    for (const Ref<HealthComponent>& bot : _cast.bots) {
        // Bots are handed over only if their host left. The bot of the leaver's own slot is still
        // inactive and is skipped, which leaves it to `EnableBot` after the loop.
        if (!wasHost || !bot->Owner().IsActive()) continue;
        DestroyRemoteMissilesOf(bot->Owner().Require<IdComponent>().id);
        if (IsHost(PlayerSlot())) HandToBotPilot(bot->Owner());
    }
    EnableBot(_cast.bots[slot]->Owner());
}

bool MatchRoster::IsPlayerSlot(int slot) const {
    return slot >= 0 && slot < std::ssize(_cast.bots) && slot < std::ssize(_cast.matchData->players);
}

MatchJetData MatchRoster::Loadout(std::string aircraftId, Metagame::UpgradeLevels upgrades) const {
    return {std::move(aircraftId), std::move(upgrades), _configCollection.PlayerFlare().AmountPerMatch()};
}

void MatchRoster::NamePilot(const Object& jet, const std::string& name, const std::string& countryCode,
                            int64_t xp) const {
    auto& pilot = jet.Require<NameComponent>();
    pilot.playerName = name;
    pilot.flag = _cast.flagCollection->GetByCountryCode(countryCode).sprite;
    if (const Rank* const rank = _configCollection.Ranks().GetByXp(xp)) pilot.rankIcon = rank->Sprite();
}

void MatchRoster::SetUpAtSpawnPoint(Object& jet, const GameplayJetData& data) const {
    const Object& point = SpawnPoints().RequireSpawnPoint(jet.Require<TeamComponent>().TeamType,
                                                          jet.Require<JetHealthSystem>().spawnIndex);
    jet.SetPose(point.Position(), point.Rotation());
    jet.Require<SystemsController>().Setup(data);
}

void MatchRoster::AddBot(int slot, std::string name, Ui::Sprite flag) {
    Object& bot = _cast.bots[slot]->Owner();
    auto& pilot = bot.Require<NameComponent>();
    pilot.flag = flag;
    pilot.rankIcon = _configCollection.Ranks().Ranks().at(0).Sprite();
    pilot.playerName = std::move(name);
    bot.Require<TeamComponent>().TeamType = GetTeam(slot);
    EnableBot(bot);
    _hud->AddPlayer(pilot.playerName, pilot.flag, GetTeam(slot));
}

void MatchRoster::EnableBot(Object& bot) {
    const std::string& firstAircraft = _configCollection.Aircrafts().Aircrafts().begin()->first;
    const MatchJetData loadout = Loadout(firstAircraft, Metagame::MetagameAircraftsCache::DefaultAircraftUpgrades());
    SetUpAtSpawnPoint(bot, _gameplayJetDataFactory.CreateGameplayJetData(loadout));
    // Depends on `_onlinePlayers` being up to date, which is why a leaver is erased before the bot
    // of that slot is enabled. The host's device simulates the bot, and the others replay it.
    if (IsHost(PlayerSlot())) {
        HandToBotPilot(bot);
    } else {
        bot.Require<JetRemoteSystem>().SetEnabled(true);
    }
    _scorekeeper.WatchJet(bot);
    bot.SetActive(true);
    bot.Require<JetHealthSystem>().DoRespawnJet();
}

void MatchRoster::CreateRemoteJet(const JetCreateArgs& args) {
    // With slots 0 and 2 online and 0 the player's own, only `J2` is accepted.
    const auto ownsId = [&](int slot) { return slot != PlayerSlot() && PlayerJetId(slot) == args.Id; };
    if (std::ranges::none_of(_onlinePlayers, ownsId)) throw std::invalid_argument("its id is that of no online player");
    if (_remoteJets.contains(args.Id)) throw std::invalid_argument("it is already in the match");
    if (!SpawnPoints().GetSpawnPoint(args.Team, args.SpawnIndex)) throw std::invalid_argument("it has no spawn point");
    // Done before the score is added and the jet created, so a failure here leaves both untouched.
    MatchJetData loadout;
    loadout.Deserialize(args.MatchJetDataJson);
    const GameplayJetData data = _gameplayJetDataFactory.CreateGameplayJetData(loadout);

    (args.Team == GetTeam(PlayerSlot()) ? _eloAlly : _eloEnemy) += args.Score;
    // The copy starts inactive like its prefab, so its systems first run at `SetActive` below,
    // when the id and the networking manager for their routes are in place.
    Object& jet = Instantiate(_cast.remoteJetPrefab);
    jet.SetName("Remote Jet");
    jet.Require<IdComponent>().id = args.Id;
    NamePilot(jet, args.PlayerName, args.PlayerCountryCode, args.PlayerXp);
    jet.Require<TeamComponent>().TeamType = args.Team;
    jet.Require<JetHealthSystem>().spawnIndex = args.SpawnIndex;
    jet.Require<ScoreComponent>().Elo = args.Score;
    jet.Require<JetRemoteSystem>().networkingManager = _cast.networkingManager;
    SetUpAtSpawnPoint(jet, data);
    // Moved only after the set-up: the jet appears where its owner is, yet will respawn facing as
    // its spawn point does.
    jet.SetPose(args.Position, args.Rotation);

    _scorekeeper.WatchJet(jet);
    _remoteJets[args.Id] = jet;
    jet.SetActive(true);
}

}  // namespace Aerovant::Gameplay::inline GameplayControllers

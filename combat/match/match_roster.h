#pragma once

#include <map>
#include <set>

#include "app/data/catalogues/flag_collection.h"
#include "combat/entities/systems_controller.h"
#include "combat/match/scorekeeper.h"
#include "matchnet/client/networking_manager.h"
#include "metagame/match/match_data.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// What the match scene provides to fill the slots of a match with.
struct MatchCast {
    Ref<NetworkingManager> networkingManager;
    Metagame::MatchData* matchData = nullptr;
    const Core::FlagCollection* flagCollection = nullptr;
    Template remoteJetPrefab;  ///< inactive
    Ref<SystemsController> playerJet;
    std::vector<Ref<HealthComponent>> bots;  ///< an inactive jet for every slot
};

/// Who flies in each slot: the local player, another player's replica, or a bot.
///
/// The host, which simulates the bots, is the online player with the lowest slot. Every device works that out for
/// itself, so all agree once they have heard of the same leavers.
class MatchRoster {
public:
    MatchRoster(const MatchCast& cast, const RemoteConfigCollection& configCollection,
                const Aircrafts::AircraftPrefabsCollection& aircraftPrefabsCollection, Ref<IMatchHud> hud,
                Scorekeeper& scorekeeper);

    TeamType GetTeam(int slot) const;
    bool IsHost(int slot) const { return !_onlinePlayers.empty() && slot == *_onlinePlayers.begin(); }

    /// Throws when the match data has no such slot for the player.
    void SetUpPlayer(const std::string& aircraftId, const Metagame::UpgradeLevels& upgrades, int playerXp);
    /// Every slot that no online player holds goes to a bot. Online, the bots' names and flags follow from what the
    /// room and the match data tell every device alike, so that all show the same pilots. Offline `start` is empty.
    void FillSlots(const Networking::MatchStart& start);
    /// The player's jet, for the other devices.
    JetCreateArgs DescribePlayer() const;

    // News from the room. What comes before `FillSlots` waits for it.
    void HandleCreateJet(const JetCreateArgs& args);
    void HandlePlayerDisconnected(int slot);

    /// The summed experience of the human players on each side.
    float EloAlly() const { return _eloAlly; }
    float EloEnemy() const { return _eloEnemy; }

private:
    int PlayerSlot() const { return _cast.matchData->playerIndex; }
    bool IsPlayerSlot(int slot) const;
    MatchJetData Loadout(std::string aircraftId, Metagame::UpgradeLevels upgrades) const;
    void NamePilot(const Object& jet, const std::string& name, const std::string& countryCode, int64_t xp) const;
    /// A jet respawns facing the way it did when it was set up.
    void SetUpAtSpawnPoint(Object& jet, const GameplayJetData& data) const;
    void AddBot(int slot, std::string name, Ui::Sprite flag);
    void EnableBot(Object& bot);
    void CreateRemoteJet(const JetCreateArgs& args);

    const MatchCast& _cast;
    const RemoteConfigCollection& _configCollection;
    GameplayJetDataFactory _gameplayJetDataFactory;
    Ref<IMatchHud> _hud;
    Scorekeeper& _scorekeeper;

    MatchJetData _playerLoadout;
    std::set<int> _onlinePlayers;  // empty until the slots are filled
    std::map<std::string, Ref<Object>> _remoteJets;
    std::vector<Action> _earlyNews;
    float _eloAlly = 0;
    float _eloEnemy = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayControllers

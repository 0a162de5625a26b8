#pragma once

#include <string>

#include "app/data/catalogues/aircraft_prefabs_collection.h"
#include "app/data/definitions/aircraft_data.h"
#include "app/data/remote_config/remote_config_collection.h"
#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts {

/// What the systems of one jet need to know of its aircraft.
struct GameplayJetData {
    bool HasPrefabData() const { return aircraftPrefabData != nullptr; }

    const Aircrafts::AircraftPrefabData* aircraftPrefabData = nullptr;
    Metagame::AircraftAttributes totalAttributes;
    int flareCount = 0;  ///< for the whole match
};

/// For a ship part, which has no aircraft.
struct EmptyGameplayJetData : GameplayJetData {};

/// A jet's loadout, as it is announced to the other players.
struct MatchJetData {
    std::string Serialize() const;
    /// Fields that the text does not name keep their values. Throws when it is malformed.
    void Deserialize(std::string_view json);

    std::string AircraftDataId;
    Metagame::UpgradeLevels Upgrades;
    int FlareCount = 0;
    JSON_FIELDS(AircraftDataId, Upgrades, FlareCount)
};

/// Looks a loadout up in the game's definitions. An unknown aircraft, or a part without a level, throws.
class GameplayJetDataFactory {
public:
    GameplayJetDataFactory(const Aircrafts::AircraftPrefabsCollection& aircraftPrefabsCollection,
                           const RemoteConfigCollection& configCollection)
        : _aircraftPrefabsCollection(aircraftPrefabsCollection), _configCollection(configCollection) {}

    GameplayJetData CreateGameplayJetData(const MatchJetData& loadout) const;
    GameplayJetData CreateGameplayJetData(const std::string& jetId, const Metagame::UpgradeLevels& upgrades,
                                          int flareCount) const;

private:
    const Aircrafts::AircraftPrefabsCollection& _aircraftPrefabsCollection;
    const RemoteConfigCollection& _configCollection;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts

/*
 * Turns a loadout into JSON and back, and resolves it for a jet's systems: the aircraft id leads
 * to a definition, which yields both the prefab and the attributes at the given upgrade levels.
 */
#include "combat/entities/gameplay_jet_data.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts {

std::string MatchJetData::Serialize() const {
    std::string json = Json::ToText(*this);
    Log::Debug("{}", json);
    return json;
}

void MatchJetData::Deserialize(std::string_view json) {
    Json::Overwrite(json, *this);
}

GameplayJetData GameplayJetDataFactory::CreateGameplayJetData(const MatchJetData& loadout) const {
    return CreateGameplayJetData(loadout.AircraftDataId, loadout.Upgrades, loadout.FlareCount);
}

GameplayJetData GameplayJetDataFactory::CreateGameplayJetData(const std::string& jetId,
                                                              const Metagame::UpgradeLevels& upgrades,
                                                              int flareCount) const {
    const Metagame::Aircraft* const aircraft = _configCollection.Aircrafts().GetAircraftById(jetId);
    // This has to precede the return, which dereferences the pointer twice.
    if (!aircraft) throw std::out_of_range("Unknown aircraft: " + jetId);
    // The result holds a pointer to the prefab entry, not a copy, so that entry must outlive it.
    return {&_aircraftPrefabsCollection.GetAircraftTypeById(aircraft->PrefabIdentifier),
            aircraft->GetCurrentLevelAttributes(upgrades), flareCount};
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts

/*
 * Looks up aircraft and upgrades in the configured definitions and finds the highest attribute
 * values among them.
 */
#include "app/data/definitions/aircraft_data.h"

namespace Aerovant::Metagame::inline Data {

const Aircraft* AircraftData::GetAircraftById(const std::string& id) const {
    const auto found = Aircrafts().find(id);
    return found == Aircrafts().end() ? nullptr : &found->second;
}

const AircraftPartUpgrade* AircraftData::FindUpgrade(const AircraftUpgradeInfo& info) const {
    const Aircraft* const aircraft = GetAircraftById(info.AircraftId);
    if (!aircraft || !aircraft->IsValidUpgradeInfo(info)) return nullptr;
    // IsValidUpgradeInfo has already bounded the level, so the unchecked index holds: level 3
    // reads position 2.
    return &aircraft->Upgrades.at(info.AircraftPart)[info.Level - 1];
}

AircraftAttributes AircraftData::GetAttributesMaxValues() const {
    AircraftAttributes best;
    for (const auto& [id, aircraft] : Aircrafts()) {
        // TopLevels names each part in Upgrades, so the lookup of levels cannot throw here.
        const AircraftAttributes full = aircraft.GetCurrentLevelAttributes(aircraft.TopLevels());
        // Each maximum is taken alone, so the four may come from different aircraft.
        best.Durability = std::max(best.Durability, full.Durability);
        best.Speed = std::max(best.Speed, full.Speed);
        best.Maneuverability = std::max(best.Maneuverability, full.Maneuverability);
        best.FirePower = std::max(best.FirePower, full.FirePower);
    }
    return best;
}

}  // namespace Aerovant::Metagame::inline Data

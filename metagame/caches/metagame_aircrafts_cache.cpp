/*
 * Turns server messages into the list of owned aircraft and answers questions about ownership and
 * selection by searching that list. Selection is a flag on the entries, and the upgrade methods
 * act on the first entry that carries it. Methods here that change the list notify the observers
 * afterwards, so a callback sees the new state.
 */
#include "metagame/caches/metagame_aircrafts_cache.h"

#include "metagame/protos/player/player_aircraft.pb.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

MetagameAircraft MetagameAircraft::From(const protos::Aircraft& aircraft) {
    std::map<std::string, int32_t> unplaced(aircraft.upgrades().begin(), aircraft.upgrades().end());
    UpgradeLevels levels;
    // A default part that the message lacks is left out, not set to level 1. For example, wings 3
    // and cockpit 2 become cockpit 2, then wings 3.
    for (const auto& [part, firstLevel] : MetagameAircraftsCache::DefaultAircraftUpgrades()) {
        if (const auto entry = unplaced.extract(part)) levels[part] = entry.mapped();
    }
    // Only parts outside the defaults are left by now, because extract removed the others. They go
    // in last, in the sorted order of the std::map.
    levels.insert(unplaced.begin(), unplaced.end());
    return {aircraft.id(), aircraft.aircraftid(), aircraft.selected(), std::move(levels)};
}

std::string MetagameAircraft::UpgradesToString() const {
    std::string text;
    for (const auto& [part, level] : Upgrades) text += fmt::format("{}:{}|", part, level);
    // Drops the bar after the last part. The test is needed because pop_back on an empty string is
    // undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

UpgradeLevels MetagameAircraftsCache::DefaultAircraftUpgrades() {
    return {{"cockpit", 1}, {"fuselage", 1}, {"weapons", 1}, {"wings", 1}, {"turbo", 1}};
}

const MetagameAircraft* MetagameAircraftsCache::SelectedAircraft() const {
    const auto selected = std::ranges::find_if(_ownedAircrafts, &MetagameAircraft::Selected);
    return selected == _ownedAircrafts.end() ? nullptr : &*selected;
}

bool MetagameAircraftsCache::IsOwned(const std::string& aircraftId) const {
    return std::ranges::count(_ownedAircrafts, aircraftId, &MetagameAircraft::AircraftId) > 0;
}

bool MetagameAircraftsCache::IsSelected(const std::string& aircraftId) const {
    const MetagameAircraft* const selected = SelectedAircraft();
    return selected && selected->AircraftId == aircraftId;
}

void MetagameAircraftsCache::UpdateCache(const google::protobuf::RepeatedPtrField<protos::Aircraft>& aircrafts) {
    _ownedAircrafts.clear();
    for (const protos::Aircraft& aircraft : aircrafts) _ownedAircrafts.push_back(MetagameAircraft::From(aircraft));
    NotifyObservers();
}

void MetagameAircraftsCache::AddOwnedAircraft(const protos::Aircraft& aircraft) {
    _ownedAircrafts.push_back(MetagameAircraft::From(aircraft));
    NotifyObservers();
}

bool MetagameAircraftsCache::SetSelectedAircraft(const std::string& aircraftId) {
    if (!IsOwned(aircraftId)) return false;
    // Setting and clearing the flag in one pass leaves no aircraft of another definition selected.
    for (MetagameAircraft& aircraft : _ownedAircrafts) aircraft.Selected = aircraft.AircraftId == aircraftId;
    NotifyObservers();
    return true;
}

void MetagameAircraftsCache::UpdateAircraftUpgradePart(const std::string& part, int32_t level) {
    const auto selected = std::ranges::find_if(_ownedAircrafts, &MetagameAircraft::Selected);
    // The test for the part also keeps the operator[] below from adding a new one.
    if (selected == _ownedAircrafts.end() || !selected->Upgrades.contains(part)) return;
    selected->Upgrades[part] = level;
    NotifyObservers();
}

bool MetagameAircraftsCache::RaiseAircraftUpgradePart(const std::string& part) {
    const MetagameAircraft* const selected = SelectedAircraft();
    if (!selected || !selected->Upgrades.contains(part)) return false;
    // Passes the new level by value, so a part at level 1 is set to 2. The called method does the
    // notifying.
    UpdateAircraftUpgradePart(part, selected->Upgrades.at(part) + 1);
    return true;
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

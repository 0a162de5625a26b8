/*
 * Puts the configured aircraft in order and finds the player's selected one in such a list. An
 * index is good only for the list it was searched in.
 */
#include "menus/hangar/aircraft_order.h"

namespace Aerovant::Menus {

using Metagame::Aircraft;

std::vector<Aircraft> OrderedByTier(const Metagame::AircraftData& aircraftData) {
    std::vector<Aircraft> aircrafts;
    for (const auto& [id, aircraft] : aircraftData.Aircrafts()) aircrafts.push_back(aircraft);
    std::ranges::stable_sort(aircrafts, {}, &Aircraft::Tier);
    return aircrafts;
}

size_t IndexOfSelected(std::span<const Aircraft> aircrafts, const Metagame::MetagameAircraftsCache& owned) {
    const Metagame::MetagameAircraft* const selected = owned.SelectedAircraft();
    if (!selected) return 0;
    const auto found = std::ranges::find(aircrafts, selected->AircraftId, &Aircraft::Id);
    // An empty list gives 0 as well, so callers must check for that before indexing.
    return found == aircrafts.end() ? 0 : found - aircrafts.begin();
}

}  // namespace Aerovant::Menus

#pragma once

#include <span>

#include "app/data/definitions/aircraft_data.h"
#include "metagame/caches/metagame_aircrafts_cache.h"

namespace Aerovant::Menus {

/// Lowest tier first, and within a tier as configured. They are copies, since a login replaces the definitions.
std::vector<Metagame::Aircraft> OrderedByTier(const Metagame::AircraftData& aircraftData);

/// 0 when the player's selection is not among them.
size_t IndexOfSelected(std::span<const Metagame::Aircraft> aircrafts, const Metagame::MetagameAircraftsCache& owned);

}  // namespace Aerovant::Menus

#pragma once

#include "app/data/catalogues/aircraft_paintjobs_collection.h"
#include "app/data/catalogues/aircraft_prefabs_collection.h"

// The current world's catalogues, ready to be searched.
namespace Aerovant::Content {

/// Its card pictures are 400 x 200 units.
Aircrafts::AircraftPrefabsCollection& AircraftPrefabs();
Aircrafts::AircraftPaintjobsCollection& AircraftPaintjobs();

}  // namespace Aerovant::Content

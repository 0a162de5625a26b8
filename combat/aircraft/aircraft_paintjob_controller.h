#pragma once

#include "app/data/catalogues/aircraft_paintjobs_collection.h"

namespace Aerovant::Aircrafts::inline AircraftTypes {

/// A model's place for paint jobs. Only the preview rig shows them.
class AircraftPainjobController : public Component {
public:
    void Setup(const AircraftPaintjobData&) {}
};

}  // namespace Aerovant::Aircrafts::inline AircraftTypes

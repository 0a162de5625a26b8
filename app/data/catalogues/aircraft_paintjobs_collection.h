#pragma once

#include "app/data/catalogues/catalogue.h"
#include "engine/core/core.h"
#include "engine/graphics/material.h"

namespace Aerovant::Aircrafts::inline AircraftTypes {

struct AircraftPaintjobData {
    std::string paintjobId;
    float painjobStrength = 0;
    Texture textureImage;  ///< may be empty

    const std::string& PaintjobId() const { return paintjobId; }
    float PainjobStrength() const { return painjobStrength; }
    const Texture& TextureImage() const { return textureImage; }
};

/// The liveries that can be laid over an aircraft model.
class AircraftPaintjobsCollection {
public:
    /// Throws when an id repeats.
    void Initialize() { _aircraftPaintjobDictionary.Build(aircraftPainjobs); }
    /// Throws for an unknown id.
    const AircraftPaintjobData& GetPaintjobById(const std::string& id) const {
        return aircraftPainjobs[_aircraftPaintjobDictionary.PositionOf(id)];
    }
    const AircraftPaintjobData& GetRandomPaintjob() const { return Core::RandomPick(aircraftPainjobs); }

    std::vector<AircraftPaintjobData> aircraftPainjobs;

private:
    Core::CatalogueIndex<AircraftPaintjobData, &AircraftPaintjobData::paintjobId> _aircraftPaintjobDictionary;
};

}  // namespace Aerovant::Aircrafts::inline AircraftTypes

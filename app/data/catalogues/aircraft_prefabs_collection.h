#pragma once

#include "app/data/catalogues/catalogue.h"
#include "engine/core/core.h"
#include "engine/ui/sprite.h"

namespace Aerovant::Aircrafts::inline AircraftTypes {

/// The models and the card picture of one kind of aircraft.
struct AircraftPrefabData {
    std::string aircraftPrefabDataId;
    Template gameplayPrefab;
    Template presentationPrefab;
    Ui::Sprite renderImage;

    const std::string& AircraftPrefabDataId() const { return aircraftPrefabDataId; }
    const Template& GameplayPrefab() const { return gameplayPrefab; }
    const Template& PresentationPrefab() const { return presentationPrefab; }
    Ui::Sprite RenderImage() const { return renderImage; }
};

/// The aircraft models, by the `PrefabIdentifier` of their definitions.
class AircraftPrefabsCollection {
public:
    /// Throws when an id repeats.
    void Initialize() { _aircraftPrefabsDictionary.Build(aircraftPrefabs); }
    /// Throws for an unknown id.
    const AircraftPrefabData& GetAircraftTypeById(const std::string& id) const {
        return aircraftPrefabs[_aircraftPrefabsDictionary.PositionOf(id)];
    }
    const AircraftPrefabData& GetRandomAircraft() const { return Core::RandomPick(aircraftPrefabs); }

    std::vector<AircraftPrefabData> aircraftPrefabs;

private:
    Core::CatalogueIndex<AircraftPrefabData, &AircraftPrefabData::aircraftPrefabDataId> _aircraftPrefabsDictionary;
};

}  // namespace Aerovant::Aircrafts::inline AircraftTypes

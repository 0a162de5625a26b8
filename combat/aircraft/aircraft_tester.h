#pragma once

#include "app/data/catalogues/aircraft_paintjobs_collection.h"
#include "app/data/catalogues/aircraft_prefabs_collection.h"
#include "combat/aircraft/gameplay_aircraft_visuals_controller.h"

namespace Aerovant::Aircrafts::inline AircraftTest {

// Each name is an id of its catalogue.
enum class AircraftPrefabsEnum { f16Model, mig23Model, su33Model, f22Model };
enum class AircraftPaintjobsEnum { paintjobDefault, brazilPaintJobTest };

/// The catalogues outlive every scene.
struct AircraftTesterSettings {
    AircraftPrefabsCollection* aircraftPrefabsCollection = nullptr;
    AircraftPaintjobsCollection* aircraftPaintjobsCollection = nullptr;
};

struct AircraftTesterOptions {
    AircraftPrefabsEnum aircraftType = AircraftPrefabsEnum::f16Model;
    AircraftPaintjobsEnum paintjobType = AircraftPaintjobsEnum::paintjobDefault;
    float flapLeftRotation = 0;
    float flapRightRotation = 0;
    float elevatorRotation = 0;
    float rudderRotation = 0;
    float wingRotators = 0;
};

/// A preview rig for working on the models: it shows one as its only child, as `options` say.
class AircraftTester : public Component {
public:
    void Start() override;
    /// Brings the model one frame closer to the options.
    void InternalUpdate();
    GameplayAircraftVisualsController* Model() const { return _gameplayAircraftVisualsController.Get(); }

    AircraftTesterSettings settings;
    AircraftTesterOptions options;

private:
    void RemoveModel();
    void UpdateAircraft();
    void UpdatePaintjob();

    std::optional<AircraftPrefabsEnum> _currentAircraftType;
    std::optional<AircraftPaintjobsEnum> _currentPaintjobType;
    Ref<GameplayAircraftVisualsController> _gameplayAircraftVisualsController;
};

}  // namespace Aerovant::Aircrafts::inline AircraftTest

/*
 * Keeps the shown model in step with the options by comparing them with the types last applied,
 * and rebuilds or repaints only on a difference. The aircraft goes before the paint job, since a
 * new model clears the remembered paint and gets it again in the same update. Surface inputs are
 * passed on in every update, because each call eases them by only one step.
 */
#include "combat/aircraft/aircraft_tester.h"

namespace Aerovant::Aircrafts {
namespace {

// Indexed by the enum's value, so both lists must keep the order of their enums: su33Model is 2
// and finds the third entry.
constexpr const char* AircraftIds[] = {"f16Model", "mig23Model", "su33Model", "f22Model"};
constexpr const char* PaintjobIds[] = {"paintjobDefault", "brazilPaintJobTest"};
constexpr std::string_view PaintJobTexture = "_Paintjob";
constexpr std::string_view PaintJobStrength = "_PaintjobStr";

}  // namespace

void AircraftTester::Start() {
    _currentAircraftType.reset();
    RemoveModel();
}

void AircraftTester::InternalUpdate() {
    UpdateAircraft();
    UpdatePaintjob();
}

void AircraftTester::RemoveModel() {
    for (Object* const child : Owner().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

void AircraftTester::UpdateAircraft() {
    // The exchange returns the type from before. An empty optional differs from every type, so the
    // first update after Start builds a model.
    if (std::exchange(_currentAircraftType, options.aircraftType) != options.aircraftType) {
        RemoveModel();
        _currentPaintjobType.reset();  // the new model is bare
        settings.aircraftPrefabsCollection->Initialize();
        const AircraftPrefabData& record = settings.aircraftPrefabsCollection->GetAircraftTypeById(
            AircraftIds[static_cast<int>(options.aircraftType)]);
        _gameplayAircraftVisualsController =
            Owner().Instantiate(record.gameplayPrefab).Require<GameplayAircraftVisualsController>();
        Model()->Setup(nullptr);
    }
    if (!Model()) return;
    Model()->UpdateFlaps(options.flapLeftRotation, options.flapRightRotation);
    Model()->UpdateElevators(options.elevatorRotation);
    Model()->UpdateRudder(options.rudderRotation);
    Model()->UpdateWingRotators(options.wingRotators);
}

void AircraftTester::UpdatePaintjob() {
    // The model is tested first, so a paint job isn't noted as applied while there is nothing to
    // wear it.
    if (!Model() || std::exchange(_currentPaintjobType, options.paintjobType) == options.paintjobType) return;
    settings.aircraftPaintjobsCollection->Initialize();
    const AircraftPaintjobData& paintjob =
        settings.aircraftPaintjobsCollection->GetPaintjobById(PaintjobIds[static_cast<int>(options.paintjobType)]);

    MaterialProperties materialPropertyBlock;
    materialPropertyBlock.SetTexture(PaintJobTexture, paintjob.textureImage);
    materialPropertyBlock.SetFloat(PaintJobStrength, paintjob.painjobStrength);
    for (const LodGroup::Level& level : Model()->JetLods()) {
        for (const Ref<MeshRenderer>& renderer : level.renderers) renderer->propertyBlock = materialPropertyBlock;
    }
}

}  // namespace Aerovant::Aircrafts

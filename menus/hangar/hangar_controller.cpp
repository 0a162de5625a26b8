#include "menus/hangar/hangar_controller.h"

#include "app/data/utils/game_utils.h"
#include "combat/aircraft/gameplay_aircraft_visuals_controller.h"

namespace Aerovant::Menus {
namespace {

constexpr float ParkedWingSweep = 0.8f;

}  // namespace

void HangarJet::ChangeJet(const std::string& modelId) {
    // Hidden as well, or the old model would share this frame with the new one.
    for (Object* const shown : jetObjectPivot->Children()) shown->SetActive(false);
    Utils::GameUtils::DestroyAllChildren(*jetObjectPivot);

    Object& model = jetObjectPivot->Instantiate(aircraftPrefabsCollection->GetAircraftTypeById(modelId).gameplayPrefab);
    auto& rig = model.Require<Aircrafts::GameplayAircraftVisualsController>();
    rig.Setup(nullptr);
    rig.Park();
    model.SetLocalPosition({});
    _aircraftVisuals = rig;
}

void HangarJet::Update() {
    if (_aircraftVisuals) _aircraftVisuals->UpdateWingRotators(ParkedWingSweep);
}

}  // namespace Aerovant::Menus

#pragma once

#include "app/data/catalogues/aircraft_prefabs_collection.h"
#include "combat/aircraft/gameplay_aircraft_visuals.h"
#include "menus/cameras/camera_focus_manager.h"

namespace Aerovant::Menus {

/// Shows one aircraft at a time, parked.
class HangarJet : public Component {
public:
    /// Throws for an id that the catalogue lacks.
    void ChangeJet(const std::string& modelId);
    void Update() override;

    Ref<Object> jetObjectPivot;
    const Aircrafts::AircraftPrefabsCollection* aircraftPrefabsCollection = nullptr;  // outlives every scene

private:
    Ref<Aircrafts::IGameplayAircraftVisuals> _aircraftVisuals;
};

/// The screens' way into the hangar scene, which holds one.
struct HangarController : Component {
    Ref<Menus::HangarJet> HangarJet;
    Ref<Menus::CameraFocusManager> CameraFocusManager;
    Ref<Menus::HangarCamera> HangarCamera;
    Ref<Menus::AircraftCamera> AircraftCamera;
    Ref<Menus::UpgradeCamera> UpgradeCamera;
};

}  // namespace Aerovant::Menus

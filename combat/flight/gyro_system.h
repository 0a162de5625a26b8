#pragma once

#include "app/data/tuning/gyro_data.h"
#include "combat/flight/flight_components.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Turns the accelerometer into the tilt input of the player's jet, which has to exist before this does.
class GyroSystem : public Component {
public:
    void Created() override;
    void Start() override { Calibrate(); }
    void Update() override;

    /// The way the device is held now becomes the rest position.
    void Calibrate();
    /// The same for pitch only: a level device is no roll.
    void CalibrateToDefault();

    const GyroData* data = nullptr;

private:
    Ref<GyroComponent> _gyroComponent;
    Vec3 _zero{0};
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

/*
 * Measures the device's tilt from a calibrated zero each frame, shapes it through the pitch and
 * roll curves and writes it to the player's gyro input.
 */
#include "combat/flight/gyro_system.h"

#include "combat/entities/jet_components.h"
#include "engine/core/input.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {
namespace {

// With a clamp of 0.5, a tilt of -0.25 gives 0.5 and a tilt of 0.8 gives 1.
float ShareOfClamp(float tilt, const GyroAxisConfig& axis) {
    return std::min(std::abs(tilt), axis.Clamp) / axis.Clamp;
}

}  // namespace

void GyroSystem::Created() {
    _gyroComponent = ComponentsContainer<PlayerJetComponent>::First().Owner().Require<GyroComponent>();
}

void GyroSystem::Update() {
    const Vec3 tilt = Input::Get().acceleration - _zero;
    // The curves get only the size of the tilt; the sign is put back afterwards, so both
    // directions respond alike.
    _gyroComponent->input = {data->GetPitchCurveValue(ShareOfClamp(tilt.z, data->Pitch())) * Sign(tilt.z), 0,
                             data->GetRollCurveValue(ShareOfClamp(tilt.x, data->Roll())) * Sign(tilt.x)};
}

void GyroSystem::Calibrate() {
    _zero = Input::Get().acceleration;
    _gyroComponent->input = Vec3(0);
}

void GyroSystem::CalibrateToDefault() {
    Calibrate();
    // Roll is measured from an x of 0 again, while pitch keeps the present hold as its zero.
    _zero.x = 0;
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

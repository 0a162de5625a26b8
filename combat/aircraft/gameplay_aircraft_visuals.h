#pragma once

#include "combat/aircraft/collision_reference.h"

namespace Aerovant::Aircrafts::inline AircraftTypes {

/// What gameplay and the hangar may ask of a model. Surface inputs run from about -1 to 1, intensities from 0 to 1.
class IGameplayAircraftVisuals {
public:
    /// Given a running count of shots, the ports take turns. Null on a model without weapons.
    virtual Object* NextMissilePortTransform(int missileCount) = 0;
    virtual Object* NextGunSlotTransform(int bulletCount) = 0;
    virtual Object& GetJetTransform() const = 0;
    virtual Gameplay::CollisionReference& GetJetCollisionReference() const = 0;

    /// Each call eases its surfaces one frame further towards the input.
    virtual void UpdateRudder(float rudderRotation) = 0;
    virtual void UpdateElevators(float elevatorRotation) = 0;
    virtual void UpdateWingRotators(float speedIntensity) = 0;
    virtual void UpdateFlaps(float flapLeftRotation, float flapRightRotation) = 0;

    virtual void UpdateAfterBurn(float intensity) = 0;
    virtual void UpdateBreak(bool isBreaking) = 0;

protected:
    ~IGameplayAircraftVisuals() = default;
};

}  // namespace Aerovant::Aircrafts::inline AircraftTypes

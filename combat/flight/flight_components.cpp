/*
 * Advances a velocity by one fixed step under acceleration and proportional drag.
 */
#include "combat/flight/flight_components.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

void PhysicsComponent::ApplyAcceleration(Vec3 newAcceleration, float drag) {
    // The share of speed left after the step: drag 0.5 over 0.02 s would keep about 0.986.
    const double kept = std::pow(1.0 - drag, Time::FixedDelta);
    acceleration = newAcceleration;
    // Drag must be above 0, as it divides here. Steady acceleration 10 with drag 0.5 settles at
    // 10, matching GetStableVelocity.
    velocity = velocity * static_cast<float>(kept) + acceleration * static_cast<float>((1 - drag) * (1 - kept) / drag);
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

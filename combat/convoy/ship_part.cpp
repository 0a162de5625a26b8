/*
 * Forwards the health component's events with the part itself added; the aftermath, if set, is
 * active before OnDestroy handlers run.
 */
#include "combat/convoy/ship_part.h"

namespace Aerovant::Gameplay::inline GameplayConvoy {

void ShipPart::Enabled() {
    healthComponent->OnDamageNetworking.Add(
        WhileEnabled(), [this](float damage, const Culprit& source) { OnDamage(*this, damage, source); });
    healthComponent->OnDestroy.Add(WhileEnabled(), [this](const Culprit& source) {
        if (aftermath) aftermath->SetActive(true);
        OnDestroy(*this, source);
    });
}

}  // namespace Aerovant::Gameplay::inline GameplayConvoy

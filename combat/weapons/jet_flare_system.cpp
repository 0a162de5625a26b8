/*
 * Spends one flare and restarts the cooldown before raising OnShot, so listeners already read the
 * new stock and wait.
 */
#include "combat/weapons/jet_flare_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void JetFlareSystem::Shoot() {
    if (_flareCount <= 0 || _cooldown > 0) return;
    --_flareCount;
    _cooldown = flareData->Cooldown();
    if (particleSystem) particleSystem->Play();
    OnShot();
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

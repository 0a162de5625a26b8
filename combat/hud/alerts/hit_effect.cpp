/*
 * Sets the marker to full alpha on a bullet hit, then takes a tenth off each frame: 1, 0.9, 0.81,
 * until it snaps to 0. The player's jet must exist first.
 */
#include "combat/hud/alerts/hit_effect.h"

#include "combat/entities/jet_components.h"
#include "combat/hud/alerts/easing.h"
#include "combat/weapons/machine_gun_system.h"

namespace Aerovant::Gameplay::inline Hud {

void HitEffect::Created() {
    const Object& playerJet = ComponentsContainer<PlayerJetComponent>::First().Owner();
    playerJet.Require<MachineGunSystem>().OnBulletHit.Add(this, &HitEffect::OnBulletHit);
}

void HitEffect::Update() {
    hitEffectContainer->alpha = Approach(hitEffectContainer->alpha, 0, 0.1f);
}

}  // namespace Aerovant::Gameplay::inline Hud

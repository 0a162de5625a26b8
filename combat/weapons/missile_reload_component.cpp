/*
 * Tracks how launchers refill from a limited or unlimited stock. `ammo` counts launched-ready and
 * charging rounds as well as spare ones, so firing lowers it and reloading does not.
 */
#include "combat/weapons/missile_reload_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {
namespace {

bool IsLoaded(float charge) {
    return charge >= 1;
}

}  // namespace

int MissileReloadComponent::Slot::GetUnusedAmmo() const {
    if (ammo <= 0) return ammo;
    // A partly charged launcher already holds its round: with 5 rounds and charges of 1, 0.4, 0
    // and 0, 3 are unused.
    const auto inLaunchers = std::ranges::count_if(charges, [](float charge) { return charge > 0; });
    return std::max(ammo - static_cast<int>(inLaunchers), 0);
}

void MissileReloadComponent::Slot::Reload(float seconds) {
    int spare = GetUnusedAmmo();
    for (float& charge : charges) {
        if (charge <= 0) {
            // An empty launcher must claim a spare round to start charging, while one already
            // under way goes on. Without a limit `spare` starts negative, so counting down never
            // brings it to 0.
            if (spare == 0) continue;
            --spare;
        }
        charge = std::min(charge + seconds / missileData->ReloadDelay(), 1.f);
    }
}

bool MissileReloadComponent::CanUnload() const {
    return CurrentSlot().ammo != 0 && std::ranges::any_of(CurrentSlot().charges, IsLoaded);
}

bool MissileReloadComponent::TryUnload() {
    if (!CanUnload()) return false;
    // `CanUnload` has found a loaded launcher, so the search below can't run off the end. Emptying
    // it and lowering `ammo` together keeps the unused count the same.
    Slot& slot = CurrentSlot();
    *std::ranges::find_if(slot.charges, IsLoaded) = 0;
    if (slot.ammo > 0) --slot.ammo;
    return true;
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

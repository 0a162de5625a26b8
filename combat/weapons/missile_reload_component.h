#pragma once

#include <vector>

#include "app/data/tuning/projectile_data.h"
#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// The kinds of missile that a jet carries, and the state of their launchers.
class MissileReloadComponent : public Component {
public:
    struct Slot {
        /// The rounds that are in no launcher; negative when there is no limit.
        int GetUnusedAmmo() const;
        void Reload(float seconds);

        const MissileData* missileData = nullptr;
        std::vector<float> charges;  ///< one per launcher, from 0 (empty) to 1 (loaded)
        int ammo = 0;                ///< including those in launchers; negative for no limit
    };

    Slot& CurrentSlot() { return slots.at(currentSlotIndex); }
    const Slot& CurrentSlot() const { return slots.at(currentSlotIndex); }

    bool CanUnload() const;
    /// Takes a missile from the first loaded launcher of the current slot.
    bool TryUnload();

    std::vector<Slot> slots;
    int currentSlotIndex = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

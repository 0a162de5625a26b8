/*
 * Picks the side's list and returns the entry at the index.
 */
#include "combat/damage/spawn_point_controller.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

Object* SpawnPointController::GetSpawnPoint(TeamType team, int index) const {
    // Without this test the choice below would hand any other team the attackers' points.
    if (team != TeamType::Attacker && team != TeamType::Defender) return nullptr;
    const auto& points = team == TeamType::Defender ? DefendersSpawnPoints : AttackersSpawnPoints;
    return index >= 0 && index < std::ssize(points) ? points[index].Get() : nullptr;
}

}  // namespace Aerovant::Gameplay::inline GameplayControllers

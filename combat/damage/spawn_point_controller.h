#pragma once

#include <vector>

#include "combat/entities/jet_components.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// Where the jets of each side enter the match, and in which direction.
struct SpawnPointController : GameComponent<SpawnPointController> {
    /// Null for a team or an index that does not exist.
    Object* GetSpawnPoint(TeamType team, int index) const;
    /// The same, but throws instead.
    Object& RequireSpawnPoint(TeamType team, int index) const { return *Ref(GetSpawnPoint(team, index)); }

    std::vector<Ref<Object>> AttackersSpawnPoints;
    std::vector<Ref<Object>> DefendersSpawnPoints;
};

}  // namespace Aerovant::Gameplay::inline GameplayControllers

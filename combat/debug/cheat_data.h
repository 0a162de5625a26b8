#pragma once

#include "engine/core/core.h"

namespace Aerovant::Gameplay {

/// The switches of the debug console.
struct CheatData {
    static CheatData& Instance() { return WorldState<CheatData>(); }

    bool LoadTerrain = true;
    bool ShowTargetSphere = false;
    bool ShowJetDebugText = false;
};

/// Gives a scene's inspector a way to the switches.
struct CheatDataLoader : Component {
    CheatData* cheatData = &CheatData::Instance();
};

}  // namespace Aerovant::Gameplay

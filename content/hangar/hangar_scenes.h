#pragma once

#include "engine/core/core.h"
#include "engine/core/scenes.h"

namespace Aerovant::Content {

/// "MetagameScene": the hangar with its camera rig. It shows no aircraft until a screen asks for one.
void BuildMetagameScene(Scene& scene);
/// "BriefingScene": the two teams' orders.
void BuildBriefingScene(Scene& scene);

}  // namespace Aerovant::Content

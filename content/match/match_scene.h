#pragma once

#include "engine/core/core.h"
#include "engine/core/scenes.h"

namespace Aerovant::Content {

/// "MatchScene". It stands ready until its `MatchController` is set up.
void BuildMatchScene(Scene& scene);

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/object.h"

namespace Aerovant::Content {

/// The match HUD. The player's jet has to exist before it does.
void BuildGameplayView(Engine::Object& root);

}  // namespace Aerovant::Content

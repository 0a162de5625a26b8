#pragma once

#include "combat/debug/debug_text.h"

namespace Aerovant::Content {

/// The caches tab of the debug console.
void BuildCachesPanel(Object& root);
/// The scene wires the tilt and the match client.
Gameplay::DebugText& AddDebugText(Object& root);
void BuildRestartSceneButton(Object& root);

}  // namespace Aerovant::Content

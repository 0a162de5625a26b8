/*
 * Declares the builders that fill a given root with a screen.
 */
#pragma once

#include "engine/core/object.h"

namespace Aerovant::Content {

void BuildBattleView(Engine::Object& root);
void BuildMatchmakingView(Engine::Object& root);

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/system_info.h"

namespace Engine::Desktop {

/// Asks the current OpenGL ES context.
SystemInfo::Graphics QueryGraphicsInfo();

}  // namespace Engine::Desktop

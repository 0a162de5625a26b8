#pragma once

// What nearly all game code needs of the engine.

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/core/world.h"

// The game speaks the engine's vocabulary without qualification. The reusable libraries spell it out.
namespace Aerovant {
using namespace Engine;
}

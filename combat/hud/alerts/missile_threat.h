#pragma once

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline Hud {

/// Whether a missile is homing on that jet, be it flown on this device or another.
bool IsThreatenedByMissile(const Object& jet);

/// The alpha of everything that blinks with the missile warning.
inline float WarningBlink(float seconds) {
    return (std::sin(seconds * 15) + 1) * 0.5f;
}

}  // namespace Aerovant::Gameplay::inline Hud

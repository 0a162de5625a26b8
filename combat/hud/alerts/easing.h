#pragma once

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline Hud {

/// Moves a fraction of the way, and arrives once the rest is too small to see: what has faded out is not drawn.
inline float Approach(float from, float to, float fraction) {
    return std::abs(to - from) < 0.004f ? to : Lerp(from, to, fraction);
}

inline Color Approach(Color from, Color to, float fraction) {
    return Lerp(from, to, fraction).WithAlpha(Approach(from.a, to.a, fraction));
}

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Blends the two colours nearest to t: of three colours, 0.75 lies halfway between the last two.
 */
#include "engine/graphics/billboards.h"

namespace Engine {

Color Gradient::At(float t) const {
    const float position = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<size_t>(position);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], position - static_cast<float>(before));
}

}  // namespace Engine

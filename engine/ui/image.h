#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace Engine::Ui {

enum class FillMethod {
    Horizontal,  ///< from the left
    Vertical,    ///< from the bottom
    Radial,      ///< clockwise from the top
};

/// Shows a sprite, or with none a plain colour. A sprite with a border is sliced; any other keeps its shape and is
/// centred, unless `stretches` is set.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = {}) : sprite(sprite) { color = tint; }

    void Paint(Painter& painter, const Surface& surface) override;

    Sprite sprite;
    std::optional<Color> bottomColor;  ///< fades from `color` at the top to this
    bool stretches = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};

}  // namespace Engine::Ui

#pragma once

#include <deque>

#include "engine/graphics/billboards.h"

namespace Engine {

/// How a soft band that faces the camera looks, from its head to its tail.
struct RibbonStyle {
    float startWidth = 1;
    float endWidth = 1;
    Gradient color{Color{}, Color{}.WithAlpha(0)};
    float glow = 0;
    /// On a screen 720 pixels high it is never thinner than this, so that it still shows from afar.
    float leastPixels = 0;
};

/// A ribbon along the way that its object has come. A jump, such as a respawn, starts it afresh.
class TrailRenderer : public BillboardSource {
public:
    TrailRenderer(float seconds, RibbonStyle style) : seconds(seconds), style(std::move(style)) {}

    void Clear() { _marks.clear(); }

    void LateUpdate() override;
    void Disabled() override;
    void AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const override;

    float seconds;  ///< how long each stretch of it lasts
    RibbonStyle style;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::deque<Mark> _marks;  // the youngest first
};

}  // namespace Engine

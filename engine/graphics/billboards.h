#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/live_list.h"

namespace Engine {

/// The pictures that particles and ribbons can show, in the order of content/shaders/billboard_sheet.frag.
enum class BillboardShape { Glow, Puff, Fire, Star, Halo, Band, Cloud, CloudBank };

/// Colours at evenly spaced points from 0 to 1.
struct Gradient {
    Gradient(std::initializer_list<Color> colors) : colors(colors) {}

    Color At(float t) const;

    std::vector<Color> colors;
};

/// A soft picture in the world, which takes no light. All of a frame's go out in one draw call, the furthest first.
struct Billboard {
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> corners;
    Color leftColor;
    Color rightColor;
    BillboardShape shape = BillboardShape::Glow;
    float glow = 0;  ///< 0 covers what lies behind it, 1 only adds light
};

/// Where the billboards are seen from.
struct Eye {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    float pixelSize = 0;  ///< at a distance of 1
};

/// A component that is drawn as billboards.
class BillboardSource : public LiveListed<BillboardSource> {
public:
    virtual void AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const = 0;
};

}  // namespace Engine

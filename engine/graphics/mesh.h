#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
    float gloss = 0;  ///< 0 is matt, 1 is glass
    float glow = 0;   ///< 1 shows the colour whatever the light
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Triangles, whose fronts run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
};

/// A finished mesh never changes, so every world may share one: keep it in a function's `static const`.
using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace Engine

#pragma once

#include "engine/graphics/billboards.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"

namespace Engine {

/// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1));

    bool Touches(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> _planes;
};

/// What one camera sees of the current world, in the order in which to draw it. Valid until the world steps on.
class SceneView {
public:
    struct Item {
        const MeshRenderer* renderer;
        Mat4 toWorld;
        Vec3 center;
        float radius;
        float distance;
        int order;  // of gathering, which decides between equal distances
    };

    void Gather(const Camera& camera, float lodBias = 1);

    Mat4 viewProjection;
    Eye eye;
    std::vector<Item> opaque;           ///< the nearest first, so that hidden pixels are not shaded
    std::vector<Item> transparent;      ///< the furthest first
    std::vector<Item> shadowCasters;    ///< in sight or not
    std::vector<Billboard> billboards;  ///< the furthest first

private:
    void GatherMeshes(const Camera& camera);
    void GatherBillboards(const Camera& camera);

    Frustum _frustum;
    std::vector<Billboard> _unsorted;
    std::vector<std::pair<float, size_t>> _order;
};

}  // namespace Engine

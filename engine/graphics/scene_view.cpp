/*
 * Turns the world into lists in drawing order. Gather first derives the eye and the frustum from
 * the camera, then lets the LodGroups flag their renderers, and collects meshes and billboards
 * last, since these steps rely on the eye, the frustum and the flags. The lists are cleared and
 * refilled by each call.
 */
#include "engine/graphics/scene_view.h"

#include "engine/core/object.h"

namespace Engine {
namespace {

constexpr float ReferenceScreenHeight = 720;

// A billboard fades away between these widths, in screen heights: close up it would be a flat smear, and a costly one.
constexpr float WidestSolid = 0.4f;
constexpr float WidestShown = 0.9f;

bool Sees(const Camera& camera, const Component& component) {
    return camera.cullingMask >> component.Owner().Layer() & 1;
}

float LargestScale(const Transform& pose) {
    const Vec3 scale = glm::abs(pose.scale);
    return std::max({scale.x, scale.y, scale.z});
}

float NearFade(Vec3 a, Vec3 b, const Eye& eye) {
    const float screenHeight = Distance((a + b) / 2.f, eye.position) * eye.pixelSize * ReferenceScreenHeight;
    // Fades from 1 at 0.4 of the screen's height to 0 at 0.9: a width of 0.65 gives 0.5.
    return InverseLerp(WidestShown, WidestSolid, Distance(a, b) / screenHeight);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is in view while -w <= x <= w, and likewise for y and z, so row 3 plus or minus
    // another row gives the two planes of an axis.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // Unit normals make the result a distance in world units, which Touches compares with a
        // radius.
        _planes[i] = plane / Length(Vec3(plane));
    }
}

bool Frustum::Touches(Vec3 center, float radius) const {
    // May pass a sphere that lies just outside a corner, but does not reject one that reaches in.
    return std::ranges::all_of(_planes, [&](const Vec4& plane) { return Dot(plane, center) + plane.w >= -radius; });
}

void SceneView::Gather(const Camera& camera, float lodBias) {
    const Mat4 view = camera.ViewMatrix(), toWorld = glm::inverse(view);
    // The height in view at distance 1: 2 for a field of 90 degrees.
    const float screenHeight = 2 * std::tan(Radians(camera.fieldOfView / 2));
    viewProjection = camera.ProjectionMatrix() * view;
    eye = {toWorld[3], toWorld[0], toWorld[1], screenHeight / ReferenceScreenHeight};
    _frustum = Frustum(viewProjection);

    for (const LodGroup* group : LodGroup::AllLive()) {
        const Transform pose = group->Owner().DrawnTransform();
        // A size of 2 at distance 10, seen with 90 degrees, fills 2 / (10 * 2) = 0.1 of the
        // screen.
        group->Choose(lodBias * group->size * LargestScale(pose) /
                      (Distance(pose.position, eye.position) * screenHeight));
    }
    GatherMeshes(camera);
    GatherBillboards(camera);
}

void SceneView::GatherMeshes(const Camera& camera) {
    opaque.clear();
    transparent.clear();
    shadowCasters.clear();
    int order = 0;
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (renderer->_isOtherDetail || !renderer->mesh || !renderer->material || !Sees(camera, *renderer)) continue;
        const Transform pose = renderer->Owner().DrawnTransform();
        const Vec3 center = pose.Point(renderer->mesh->bounds.Center());
        // Half the diagonal of the scaled box, so the sphere holds it however it is turned.
        const float radius = Length(renderer->mesh->bounds.Size() * pose.scale) / 2;
        // Going by the far side puts a room or the sea after whatever stands in it.
        const Item item{renderer, pose.Matrix(), center, radius, Distance(center, eye.position) + radius, order++};

        const bool isOpaque = renderer->material->blend == Blend::Opaque;
        // Comes before the frustum test, as something out of sight can throw a shadow into view.
        if (isOpaque && renderer->castsShadow) shadowCasters.push_back(item);
        if (_frustum.Touches(center, radius)) (isOpaque ? opaque : transparent).push_back(item);
    }
    // A stable sort would take a buffer every frame.
    std::ranges::sort(opaque, [](const Item& a, const Item& b) {
        // The order settles ties, so that equal distances do not swap from frame to frame.
        return std::tie(a.distance, a.order) < std::tie(b.distance, b.order);
    });
    std::ranges::sort(transparent, [](const Item& a, const Item& b) {
        return std::tie(b.distance, a.order) < std::tie(a.distance, b.order);
    });
}

void SceneView::GatherBillboards(const Camera& camera) {
    _unsorted.clear();
    for (const BillboardSource* source : BillboardSource::AllLive()) {
        if (Sees(camera, *source)) source->AddBillboards(eye, _unsorted);
    }

    _order.clear();
    for (size_t i = 0; i < _unsorted.size(); ++i) {
        Billboard& billboard = _unsorted[i];
        const auto& corners = billboard.corners;
        const Vec3 center = (corners[0] + corners[2]) / 2.f;
        if (!_frustum.Touches(center, Distance(corners[0], center))) continue;

        // Each side fades by itself, so that the stretches of a ribbon still meet.
        billboard.leftColor.a *= NearFade(corners[0], corners[1], eye);
        billboard.rightColor.a *= NearFade(corners[2], corners[3], eye);
        if (std::max(billboard.leftColor.a, billboard.rightColor.a) > 0.01f)
            _order.emplace_back(-Distance(center, eye.position), i);
    }
    // The distances are negated, so ascending order puts the furthest first. Sorting these pairs
    // moves less memory than sorting whole billboards.
    std::ranges::sort(_order);
    billboards.clear();
    for (const auto& [distance, index] : _order) billboards.push_back(_unsorted[index]);
}

}  // namespace Engine

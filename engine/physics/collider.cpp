/*
 * Builds the library's shapes behind shared handles, and enters colliders into the current world's
 * space or withdraws them as they are enabled and disabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/space.h"

namespace Engine::Physics {
namespace {

template <class BulletShape, class... Args>
std::shared_ptr<Shape::Data> Make(Args&&... args) {
    return std::make_shared<Shape::Data>(
        Shape::Data{nullptr, std::make_unique<BulletShape>(std::forward<Args>(args)...)});
}

}  // namespace

Shape Shape::Sphere(float radius) {
    return Shape(Make<btSphereShape>(radius));
}

Shape Shape::Box(Vec3 size) {
    // The library takes half extents: a size of 2 by 4 by 6 becomes 1 by 2 by 3.
    return Shape(Make<btBoxShape>(ToBullet(size * 0.5f)));
}

Shape Shape::Ground() {
    return Shape(Make<btStaticPlaneShape>(ToBullet(Axis::Up), 0));
}

Shape Shape::Mesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
    auto triangles = std::make_unique<btTriangleMesh>();
    // Indices left over at the end are ignored: 7 of them give 2 triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles->addTriangle(ToBullet(vertices[indices[i]]), ToBullet(vertices[indices[i + 1]]),
                               ToBullet(vertices[indices[i + 2]]));
    }
    const auto data = Make<btBvhTriangleMeshShape>(triangles.get(), true);
    // The shape only points at the triangles, so they have to live as long as it does.
    data->triangles = std::move(triangles);
    return Shape(data);
}

Collider::Collider(Shape shape, Vec3 center) : _shape(std::move(shape)), _center(center) {}

Collider::~Collider() = default;

void Collider::Enabled() {
    _sweptFrom = Center();
    WorldState<Space>().Add(*this);
}

void Collider::Disabled() {
    _touching.clear();
    WorldState<Space>().Remove(*this);
}

void Collider::SetShape(Shape shape) {
    const bool isInSpace = _body != nullptr;
    // The body points at the old shape, so it has to leave before that shape may go.
    if (isInSpace) WorldState<Space>().Remove(*this);
    _shape = std::move(shape);
    if (isInSpace) WorldState<Space>().Add(*this);
}

}  // namespace Engine::Physics

#pragma once

#include <memory>
#include <span>

#include "engine/core/object.h"

class btCollisionObject;

namespace Engine::Physics {

/// The form of a collider, in its object's space. Copies share their data, so make a mesh once and use it often.
class Shape {
public:
    static Shape Sphere(float radius);
    static Shape Box(Vec3 size);
    /// The endless plane y = 0, solid below. For scenery.
    static Shape Ground();
    /// Three indices a triangle. For scenery: it is a hollow surface, and neither a trigger nor a rigid body.
    static Shape Mesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);

    struct Data;
    const Data& GetData() const { return *_data; }

private:
    explicit Shape(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    std::shared_ptr<const Data> _data;
};

/// Gives its object a body that rays and other colliders meet, on the object's layer. It follows the object's
/// position and rotation as of the last fixed step, but not its scale.
class Collider : public Component {
public:
    explicit Collider(Shape shape, Vec3 center = {});
    ~Collider() override;

    void Enabled() override;
    void Disabled() override;

    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);
    Vec3 Center() const { return Owner().Position() + Owner().Rotation() * _center; }

    /// Raised after a fixed step, on both colliders, when this one and another begin to touch and either is a trigger.
    /// Contacts stop coming once an object is being destroyed, so a bullet hits only the first thing in its way.
    Event<Collider&> OnTriggerEnter;

    /// Reports contacts instead of blocking rigid bodies.
    bool isTrigger = false;
    /// For a fast trigger that is never teleported: its whole path since the last step is tested, nearest contact
    /// first. The first path begins where the collider was enabled.
    bool isSwept = false;
    /// The layers that this collider meets. Both sides of a contact have to agree.
    uint32_t contactMask = ~0u;

private:
    friend class Space;
    friend class Triggers;

    Shape _shape;
    Vec3 _center;
    std::unique_ptr<btCollisionObject> _body;  // while it is live
    Vec3 _sweptFrom;
    std::vector<Ref<Collider>> _touching;
};

}  // namespace Engine::Physics

/*
 * Keeps the library's world in step with the objects and runs it once in each physics step. A
 * collider has a collision object for queries and triggers, while a rigid body has a separate twin
 * that the solver moves. A step brings the collision objects to their owners, pushes the rigid
 * bodies' state into the twins, simulates, pulls the results back, brings the collision objects
 * along again and then raises contacts. The twins hold no state of their own between steps that
 * Push does not overwrite.
 */
#include "engine/physics/space.h"

#include "engine/core/world.h"

namespace Engine::Physics {
namespace {

// The library pairs up only what the solver has to keep apart; triggers and queries do their own searching.
constexpr int Obstacles = 1, Dynamics = 2, Unpaired = 4;

const Collider* SolidCollider(const RigidBody& body) {
    const Collider* const collider = body.Owner().Get<Collider>();
    return collider && collider->IsEnabled() && !collider->isTrigger ? collider : nullptr;
}

Vec3 CenterOf(const RigidBody& body) {
    const Collider* const collider = SolidCollider(body);
    return collider ? collider->Center() : body.Owner().Position();
}

}  // namespace

Space::Space() {
    _world.setForceUpdateAllAabbs(false);
    World::Current().Phases().physics.Add(this, &Space::Step);
}

void Space::Add(Collider& collider) {
    collider._body = std::make_unique<btCollisionObject>();
    btCollisionObject& body = *collider._body;
    body.setCollisionShape(collider._shape.GetData().shape.get());
    body.setUserPointer(&collider);
    body.setWorldTransform(ToBullet(collider.Center(), collider.Owner().Rotation()));

    // Beside a rigid body it is the twin that collides, so this body serves queries and triggers
    // alone and gets an empty mask.
    const bool isObstacle = !collider.isTrigger && !collider.Owner().Get<RigidBody>();
    _world.addCollisionObject(&body, isObstacle ? Obstacles : Unpaired, isObstacle ? Dynamics : 0);
    _colliders.push_back(&collider);
}

void Space::Remove(Collider& collider) {
    // The world keeps a bare pointer, so the body has to leave it before it is destroyed.
    _world.removeCollisionObject(collider._body.get());
    collider._body = nullptr;
    std::erase(_colliders, &collider);
}

void Space::Add(RigidBody& body) {
    const Collider* const collider = SolidCollider(body);
    // Without a solid collider the sphere only supplies inertia; the twin is then added unpaired
    // and meets nothing.
    const Shape shape = collider ? collider->GetShape() : Shape::Sphere(1.5f);
    const Twin& twin =
        _twins.emplace_back(Twin{&body, shape, std::make_unique<btRigidBody>(1, nullptr, shape.GetData().shape.get())});
    // A twin that fell asleep would not be moved, whatever Push gives it.
    twin.body->setActivationState(DISABLE_DEACTIVATION);
    twin.body->setWorldTransform(ToBullet(CenterOf(body), body.Owner().Rotation()));
    // Push applies gravity itself. The flag has to be set before the body is added, which is when
    // the library would give it the world's own.
    twin.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    _world.addRigidBody(twin.body.get(), collider ? Dynamics : Unpaired, collider ? Obstacles | Dynamics : 0);
}

void Space::Remove(RigidBody& body) {
    const auto twin = std::ranges::find(_twins, &body, &Twin::source);
    _world.removeRigidBody(twin->body.get());
    _twins.erase(twin);
}

void Space::Step() {
    FollowObjects();
    if (_twins.empty()) {
        _broadphase.calculateOverlappingPairs(&_dispatcher);  // keeps its tree balanced
    } else {
        Simulate();
        // The simulation has moved objects, and contacts are to be found at their new poses.
        FollowObjects();
    }
    _triggers.RaiseContacts(_colliders);
}

void Space::Simulate() {
    for (const Twin& twin : _twins) Push(twin);
    // With 0 substeps the library advances by exactly this delta instead of dividing it up.
    _world.stepSimulation(Time::FixedDelta, 0);
    for (const Twin& twin : _twins) Pull(twin);
}

void Space::FollowObjects() {
    for (Collider* collider : _colliders) {
        const Transform pose = collider->Owner().WorldTransform();
        // A pose that is not finite would spoil the tree of boxes, so the body stays where it last
        // was.
        if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) continue;
        const btTransform now = ToBullet(pose.position + pose.rotation * collider->_center, pose.rotation);
        if (now == collider->_body->getWorldTransform()) continue;
        collider->_body->setWorldTransform(now);
        _world.updateSingleAabb(collider->_body.get());
    }
}

void Space::Push(const Twin& twin) {
    RigidBody& source = *twin.source;
    btRigidBody& body = *twin.body;
    // 1 on a free axis and 0 on a frozen one, so freezing y alone gives (1, 0, 1). Kinematic
    // bodies get 0 throughout.
    const auto freedom = [&](glm::bvec3 frozen) { return Vec3(glm::not_(frozen)) * (source.isKinematic ? 0.f : 1.f); };
    const auto kept = [](float drag) { return Clamp01(1 - drag * Time::FixedDelta); };

    btVector3 inertia;
    body.getCollisionShape()->calculateLocalInertia(source.mass, inertia);
    body.setMassProps(source.mass, inertia);
    body.setLinearFactor(ToBullet(freedom(source.frozenPosition)));
    body.setAngularFactor(ToBullet(freedom(source.frozenRotation)));
    // This also renews the inertia in world space, so it comes after the mass.
    body.setCenterOfMassTransform(ToBullet(CenterOf(source), source.Owner().Rotation()));
    body.setLinearVelocity(ToBullet(source.velocity * kept(source.drag) * freedom(source.frozenPosition)));
    body.setAngularVelocity(
        ToBullet(source.angularVelocity * kept(source.angularDrag) * freedom(source.frozenRotation)));
    // The library scales a force by the linear factor as it is applied, so the factors have to be
    // set by now. The exchange empties the sum, so that a force acts for one step.
    body.applyCentralForce(
        ToBullet(std::exchange(source._force, {}) + (source.usesGravity ? Gravity() * source.mass : Vec3())));
    body.applyTorque(ToBullet(std::exchange(source._torque, {})));
}

void Space::Pull(const Twin& twin) {
    RigidBody& source = *twin.source;
    // The twin was given no velocity, so copying it back would erase the one set by hand.
    if (source.isKinematic) return;
    const btTransform& pose = twin.body->getWorldTransform();
    // Rotation goes first, because the center depends on it. The object then moves by the gap
    // between the centers: at 10, with its center at 11 and the twin at 12, it goes to 10 + 12 -
    // 11 = 11.
    source.Owner().SetRotation(FromBullet(pose.getRotation()));
    source.Owner().SetPosition(source.Owner().Position() + FromBullet(pose.getOrigin()) - CenterOf(source));
    source.velocity = FromBullet(twin.body->getLinearVelocity());
    source.angularVelocity = FromBullet(twin.body->getAngularVelocity());
}

}  // namespace Engine::Physics

/*
 * Exercises ray and sphere casts, trigger contacts and rigid bodies in a small world. Place builds
 * a named collider, and Watch appends the name of whatever a collider meets to one shared list, so
 * the order of that list is the order of the reports across every watched collider.
 */
#include "engine/physics/rigid_body.h"
#include "tests/support/allocations.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Engine::Physics;
using testing::ElementsAre;

class PhysicsTest : public WorldTest {
protected:
    // Name, layer and trigger flag are set inside the callback, together with the collider itself,
    // and not on the finished object.
    static Collider& Place(std::string name, const Shape& shape, Vec3 position, bool isTrigger = false, int layer = 0) {
        return Instantiate(
                   [&](Object& root) {
                       root.SetName(name);
                       root.SetLayer(layer);
                       root.Add<Collider>(shape).isTrigger = isTrigger;
                   },
                   position)
            .Require<Collider>();
    }

    void Watch(Collider& collider) {
        collider.OnTriggerEnter.Add(this, [this](Collider& other) { touched.push_back(other.Owner().Name()); });
    }

    std::vector<std::string> touched;
};

TEST_F(PhysicsTest, RaysFindTheNearestColliderOfTheirLayersWithoutAllocating) {
    const Vec3 corners[] = {{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}};
    const uint32_t triangle[] = {0, 1, 2};
    Place("near", Shape::Box({2, 2, 2}), {0, 0, 10});
    Collider& island = Place("island", Shape::Mesh(corners, triangle), {0, 0, 50}, false, 10);

    // The box's front face is at 10 - 1 = 9. The direction has length 3, yet the distance is in
    // world units and not in multiples of it.
    EXPECT_NEAR(Raycast({}, {0, 0, 3}, 100)->distance, 9, 0.05);
    // The sphere passes the box's side at x = 1 by 0.5, so it touches the edge when its centre is
    // sqrt(1 - 0.25) = 0.87 short of z = 9.
    EXPECT_NEAR(SphereCast({1.5f, 0, 0}, 1, Axis::Forward, 100)->distance, 8.13, 0.1);
    EXPECT_EQ(Raycast({}, Axis::Forward, 100, LayerBit(10))->collider, &island);
    EXPECT_FALSE(Raycast({}, Axis::Forward, 49, LayerBit(10)));
    EXPECT_EQ(CountAllocations([] { Raycast({}, Axis::Forward, 100, LayerBit(10)); }), 0);

    island.SetEnabled(false);
    EXPECT_FALSE(Raycast({}, Axis::Forward, 100, LayerBit(10)));
}

TEST_F(PhysicsTest, ASweptTriggerMeetsThinThingsInOrderUntilItIsDestroyed) {
    // Placed out of order, so that the order of creation cannot pass for the order along the path.
    Place("third", Shape::Box({9, 9, 0.2f}), {0, 0, 300});
    Place("first", Shape::Box({9, 9, 0.2f}), {0, 0, 100}, true);
    Place("ignored", Shape::Box({9, 9, 0.2f}), {0, 0, 150}, false, 3);
    Place("second", Shape::Box({9, 9, 0.2f}), {0, 0, 200});
    Collider& bullet = Place("bullet", Shape::Sphere(0.1f), {}, true);
    bullet.isSwept = true;
    bullet.contactMask = ~LayerBit(3);
    Watch(bullet);
    bullet.OnTriggerEnter.Add(this, [&](Collider& other) {
        // "first" is a trigger and lets the bullet through; "second" is solid and ends it, so
        // "third" goes unreported although the same move crosses it.
        if (!other.isTrigger) bullet.Owner().Destroy();
    });

    bullet.Owner().SetPosition({0, 0, 1000});
    StepFor(0.1);
    EXPECT_THAT(touched, ElementsAre("first", "second"));
}

TEST_F(PhysicsTest, AContactIsReportedOnceToEachSideAndAgainAfterParting) {
    // The box spans heights -0.5 to 1.5 and so cuts the surface, far from the origin.
    Collider& jet = Place("jet", Shape::Box({2, 2, 8}), {5000, 0.5f, 0}, true);
    Watch(jet);
    Watch(Place("sea", Shape::Ground(), {}));
    StepFor(0.2);
    EXPECT_THAT(touched, ElementsAre("sea", "jet"));

    // At 20 the two part without a report. At -20 the jet is wholly under the surface, which still
    // counts as contact: two more names, four in total.
    for (const float height : {20.f, -20.f}) {
        jet.Owner().SetPosition({0, height, 0});
        StepFor(0.1);
    }
    EXPECT_EQ(touched.size(), 4);
}

TEST_F(PhysicsTest, RigidBodiesFallLandAndKeepTheirFrozenAxes) {
    Place("floor", Shape::Ground(), {});
    const auto drop = [](bool isSolid) -> RigidBody& {
        return Instantiate(
                   [&](Object& root) {
                       if (isSolid) root.Add<Collider>(Shape::Box({2, 2, 2}));
                       auto& body = root.Add<RigidBody>();
                       body.velocity = {3, 0, 3};
                       body.frozenPosition.x = true;
                   },
                   {0, 5, 0})
            .Require<RigidBody>();
    };
    RigidBody &crate = drop(true), &debris = drop(false);
    EXPECT_NEAR(crate.SweepTest(-Axis::Up, 10)->distance, 4, 0.05);

    StepFor(2);
    EXPECT_NEAR(crate.Owner().Position().y, 1, 0.2);
    // Without a collider the debris falls through the floor for the full 2 s, while the crate
    // stops with its centre 1 above it. The frozen x stays at exactly 0 despite a velocity of 3
    // along it.
    EXPECT_NEAR(debris.velocity.y, -2 * 9.81, 0.3);
    EXPECT_NEAR(debris.Owner().Position().z, 6, 0.1);
    EXPECT_EQ(debris.Owner().Position().x, 0);
}

}  // namespace
}  // namespace Testing

/*
 * Checks the physics and vector helpers against results worked out by hand. The physics tests
 * build balls of radius 0.5 and a floor with its top at y = 0 in the fixture's world, call a
 * helper directly and compare positions and velocities within small tolerances. The vector test
 * needs no world.
 */
#include "netlib/sync/helpers/physics_simulation.h"
#include "netlib/sync/helpers/physics_utils.h"
#include "netlib/sync/helpers/vector_ext.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace SyncKit;
using namespace Engine::Physics;

class PhysicsHelpers : public WorldTest {
protected:
    static RigidBody& NewBall(Vec3 position) {
        const Template ball = [](Object& root) {
            root.Add<Collider>(Shape::Sphere(0.5f));
            root.Add<RigidBody>();
        };
        return Instantiate(ball, position).Require<RigidBody>();
    }

    /// On layer 3, with its top at y = 0, reaching 10 to each side.
    static void AddFloor() {
        const Template floor = [](Object& root) {
            root.SetLayer(3);
            root.Add<Collider>(Shape::Box({20, 2, 20}));
        };
        Instantiate(floor, {0, -1, 0});
    }
};

TEST_F(PhysicsHelpers, ABodyFallsAndTurnsExceptOnFrozenAxes) {
    Gravity() = {0, -9.81f, 0};
    RigidBody& body = NewBall({});
    body.velocity = {1, 0, 1};
    body.angularVelocity = {500, 1000, 0};
    // Freezing an axis stops the movement along it, not the velocity: z stays at 0 below while
    // velocity.z is still 1.
    body.frozenPosition.z = body.frozenRotation.x = true;
    PhysicsSimulation::SimulateFixedStep(body);
    // The step is 0.02 s, so the velocity falls by 9.81 * 0.02 = 0.1962. The body drops 9.81 *
    // 0.02² / 2 = 0.001962, half of what the new velocity alone would give. The turn is 1000 *
    // 0.02 = 20 degrees about y, with the 500 about x frozen.
    EXPECT_LT(Distance(body.Owner().Position(), {0.02f, -0.001962f, 0}), 1e-6f);
    EXPECT_LT(Distance(body.velocity, {1, -0.1962f, 1}), 1e-6f);
    EXPECT_LT(Angle(body.Owner().Rotation(), AngleAxis(20, Axis::Up)), 0.1f);

    body.isKinematic = true;
    // The velocity is still 1 along x, so a body that was not kinematic would end near 1.02.
    PhysicsSimulation::Simulate(body, 1);
    EXPECT_NEAR(body.Owner().Position().x, 0.02f, 1e-6f);
}

TEST_F(PhysicsHelpers, ASweepStopsAtContactAndNoticesBeingStuck) {
    AddFloor();
    // Clearance is the gap between ball and floor, and each sweep goes 2 down. From 5 the ball
    // gets to 3 untouched, and from 1 it stops at 0. An overlap of 0.01 counts as contact, one of
    // 0.05 as being stuck, and in neither case does the ball move.
    const struct {
        float clearance;
        bool didCollide, isStuck;
        float reached;
    } cases[] = {
        {5, false, false, 3}, {1, true, false, 0}, {-0.01f, true, false, -0.01f}, {-0.05f, true, true, -0.05f}};
    for (const auto& [clearance, didCollide, isStuck, reached] : cases) {
        const Vec3 start{0, 0.5f + clearance, 0};
        RigidBody& body = NewBall(start);
        const auto result = PhysicsSimulation::Sweep(body, start - Vec3(0, 2, 0));
        EXPECT_EQ(std::pair(result.didCollide, result.isStuck), std::pair(didCollide, isStuck)) << clearance;
        EXPECT_NEAR(result.position.y - 0.5f, reached, 0.005f) << clearance;
        // Sweep only reports where the body would get to and leaves it in place.
        EXPECT_EQ(body.Owner().Position(), start);
        // The next ball starts close to this one and would otherwise collide with it.
        body.Owner().SetActive(false);
    }

    RigidBody& slider = NewBall({0, 1, 0});
    // The gap is 0.5 and the fall would be 10 * 0.1 = 1, so the ball hits the floor. Only the part
    // of the velocity that points into the floor is lost.
    slider.velocity = {3, -10, 0};
    PhysicsSimulation::SimulateVelocity(slider, 0.1f);
    EXPECT_LT(Distance(slider.velocity, {3, 0, 0}), 0.05f);
}

TEST_F(PhysicsHelpers, ABroadRayFallsBackOnASphereOverTheChosenLayers) {
    AddFloor();
    const Vec3 down{0, -9, 0};
    // The floor is on layer 3, yet the mask for layer 1 doesn't hide it here: the mask applies to
    // the sphere, not to the thin ray tried first. At x = 10.5 the ray passes 0.5 beyond the edge,
    // so the result depends on the sphere of radius 1 and its mask.
    EXPECT_TRUE(PhysicsUtils::BroadRaycast({0, 5, 0}, down, 1, LayerBit(1)));
    EXPECT_FALSE(PhysicsUtils::BroadRaycast({10.5f, 5, 0}, down, 1, LayerBit(1)));
    EXPECT_TRUE(PhysicsUtils::BroadRaycast({10.5f, 5, 0}, down, 1, LayerBit(3)));
}

TEST(VectorHelpers, MapDirectionsToTheDiscAndBack) {
    const auto roundTrip = [](Vec3 direction) {
        const Vec2 flat = Vector3Ext::NormalizedVector3ToNonNormalizedVector2(direction, -1, 1);
        return Vector3Ext::NonNormalizedVector2ToNormalizedVector3(flat, -1, 1);
    };
    for (const Vec3& direction : {Axis::Right, Normalized(Vec3(1, 2, -3)), Normalized(Vec3(0, -5, 1))}) {
        EXPECT_LT(Distance(roundTrip(direction), direction), 1e-4f);
    }
    EXPECT_EQ(Vector3Ext::NormalizedVector3ToNonNormalizedVector2(Axis::Forward, -1, 1), Vec2(0, 0.75f));
    // Straight up is the exception to the round trip: it comes back as straight down.
    EXPECT_EQ(roundTrip(Axis::Up), -Axis::Up);
    EXPECT_LT(Distance(Vector2Ext::Rotate({1, 0}, 90), {0, 1}), 1e-6f);
}

}  // namespace
}  // namespace Testing

/*
 * Checks what the transform and rigid body syncers send, how often, and what the receiving side
 * makes of it. The fixture defines two prefabs, a crate whose model is smoothed apart from its
 * body and a ball moved by physics; an owner changes its object, and the tests compare the copy on
 * another node or count packets on a bare connection. Tolerances follow from the compression,
 * which spreads a range over the steps of a 16-bit number.
 */
#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_writer.h"
#include "netlib/sync/syncers/rigidbody_syncer.h"
#include "netlib/sync/syncers/transform_syncer.h"
#include "tests/netlib/sync_network.h"
#include "tests/support/hex.h"

namespace Testing {
namespace {

using SchemeSerialization::SchemeReader;
using SchemeSerialization::SchemeWriter;

class Syncers : public SyncNetwork {
protected:
    Syncers() {
        Define("crate", SyncObject::SpawnType::Both, [](Object& root) -> SyncBehaviour& {
            auto& syncer = root.Add<TransformSyncer>();
            syncer.positionCompression = {.min = Vec3(-100), .max = Vec3(100)};
            // Angles must lie within the range, which is why the tests turn objects by positive
            // degrees.
            syncer.rotationCompression = {.min = Vec3(0), .max = Vec3(360)};
            syncer.antiFlicker = root.Add<AntiFlicker>();
            syncer.antiFlicker->model = root.AddChild("Model");
            return syncer;
        });
        Define("ball", SyncObject::SpawnType::Both, [](Object& root) -> SyncBehaviour& {
            root.Add<Physics::Collider>(Physics::Shape::Sphere(0.5f));
            // Without gravity, only the velocity set by a test moves the ball, so positions can be
            // foretold.
            root.Add<Physics::RigidBody>().usesGravity = false;
            auto& syncer = root.Add<RigidbodySyncer>();
            syncer.velocityCompresion = {.min = Vec3(-50), .max = Vec3(50)};
            syncer.extrapolatedPrediction = true;
            return syncer;
        });
    }
};

TEST(VectorCompression, SendsEachAxisWithItsOwnBits) {
    CustomVectorCompression compression{.bits = {0, 16, 32}, .min = Vec3(0), .max = Vec3(10)};
    Vec3 sent{1, 5, -2}, received{9, 9, 9};
    SchemeWriter writer;
    CustomVectorCompression::Process(compression, writer, sent);
    const Bytes bytes = writer.ToBinary();
    // With 0 bits, x is not sent. The 5 is half of 0 to 10 and goes as 0x7FFF, half of 0xFFFF
    // rounded down. With 32 bits, z goes as a plain float, so -2 survives though it is out of
    // range.
    EXPECT_EQ(ToHex(bytes), "FF 7F 00 00 00 C0");
    SchemeReader reader(bytes);
    CustomVectorCompression::Process(compression, reader, received);
    // An axis that is not sent keeps the receiver's value, here 9.
    EXPECT_EQ(received, Vec3(9, 5, -2));

    compression.bits.y = 31;
    EXPECT_THAT([&] { CustomVectorCompression::Process(compression, writer, sent); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("31 bits")));
}

TEST_F(Syncers, ATransformReplicatesAndItsModelGlidesOverCorrections) {
    AddServer();
    Node &owner = AddClient(), &watcher = AddClient();
    Object& crate = owner.Spawn("crate");
    crate.SetPose({2, 0, 1}, FromEuler({10, 200, 30}));
    crate.SetLocalScale(Vec3(2));
    // The pose and scale were set after Spawn but before this, and the copy must start with them.
    Flush(owner);
    Object& copy = *watcher.Find(Uid(1, 0));
    const Object& model = *copy.Find("Model");
    // One step of position is 200 / 65535, about 0.003, and one of rotation about 0.0055 degrees,
    // so both tolerances leave room.
    EXPECT_LT(Distance(model.Position(), crate.Position()), 0.01f);
    EXPECT_LT(Angle(copy.Rotation(), crate.Rotation()), 0.1f);
    EXPECT_EQ(copy.LocalScale(), Vec3(2));

    const auto move = [&](float x) {
        crate.SetPosition({x, 0, 1});
        return RunUntil([&] { return std::abs(copy.Position().x - x) < 0.01f; });
    };
    crate.SetLocalScale(Vec3(3));
    ASSERT_TRUE(move(4));
    // The body is at 4 already while the model has hardly left 2. Its offset of 2 shrinks by 5% a
    // step, so 0.25 allows for two steps: 2 - 2 * 0.95 * 0.95 is 0.195.
    EXPECT_NEAR(model.Position().x, 2, 0.25f);
    // Scale travels with the spawn only, not with later states.
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    // Lets the first glide end, so that no rest of it mixes with the next correction.
    ASSERT_TRUE(RunUntil([&] { return model.Position().x > 3.99f; }));
    ASSERT_TRUE(move(8));
    // A jump of 4 is not smoothed as the one of 2 was: the model arrives with its body.
    EXPECT_NEAR(model.Position().x, 8, 0.02f);
}

TEST_F(Syncers, AnOffsetShrinksByItsFactorEveryStep) {
    Node& node = AddNode();
    Object& crate = node.Spawn("crate");
    const Object& model = *crate.Find("Model");
    auto& antiFlicker = crate.Require<AntiFlicker>();
    node.Step();
    // The two calls have to enclose the change of pose: the model stays where it was before the
    // first, and the difference becomes the offset that shrinks.
    antiFlicker.SuppressFlicker();
    crate.SetPose({2, 0, 0}, AngleAxis(20, Axis::Up));
    antiFlicker.EncloseFlicker();
    EXPECT_EQ(antiFlicker.SmoothPosition(), Vec3(0));

    node.Step(10);
    // After ten steps 0.95 to the tenth, about 0.6, of the offset is left: the model is near 0.8
    // and lags about 12 degrees.
    EXPECT_NEAR(model.Position().x, 2 - 2 * std::pow(0.95f, 10), 1e-4);
    EXPECT_NEAR(Angle(model.Rotation(), crate.Rotation()), 20 * std::pow(0.95f, 10), 0.2);
}

TEST_F(Syncers, SendOftenWhileMovingAndRarelyAtRest) {
    Node& server = AddServer();
    Wiretap& wiretap = AddWiretap();
    Object& crate = server.Spawn("crate");
    /// How many reliable and unreliable states that many steps bring.
    const auto count = [&](int steps, float speed) {
        wiretap.packets.clear();
        for (int i = 0; i < steps; ++i) {
            crate.SetPosition(crate.Position() + Axis::Right * speed);
            server.Step();
        }
        // One marker for each way of sending, since reliable and unreliable packets may overtake
        // each other. Once both are here, the states sent before them are counted.
        for (const bool isUnreliable : {true, false}) RPC_SyncManager_Debug().Execute({.Unreliable = isUnreliable});
        std::list<Node> paused;
        // With the nodes taken out, RunUntil can't step the server, which would send further
        // states. Swapping lists keeps references to the nodes valid.
        paused.swap(nodes);
        EXPECT_TRUE(RunUntil([&] { return wiretap.Received<SyncPacket_RPC>().size() == 2; }));
        paused.swap(nodes);
        std::pair<int, int> counts;
        for (const auto* packet : wiretap.Received<SyncPacket_Sync>()) {
            ++(packet->reliable ? counts.first : counts.second);
            // Position and rotation, six axes of two bytes each.
            EXPECT_EQ(packet->data.size(), 12);
        }
        return counts;
    };
    EXPECT_EQ(count(6, 0), std::pair(1, 0));
    // While moving, one state in 5 steps makes 20, and every fifth of these is reliable. The
    // counts go on from one call to the next, so the order of these lines matters.
    EXPECT_EQ(count(100, 0.1f), std::pair(4, 16));
    EXPECT_EQ(count(5, 0), std::pair(1, 0));
    EXPECT_EQ(count(250, 0), std::pair(2, 0));
}

TEST_F(Syncers, ARigidBodyReplicatesItsMotionAndMass) {
    AddServer();
    Node &owner = AddClient(), &watcher = AddClient();
    auto& body = owner.Spawn("ball").Require<Physics::RigidBody>();
    body.mass = 3;
    body.Owner().SetPosition({1, 2, 3});
    Flush(owner);
    auto& copy = watcher.Find(Uid(1, 0))->Require<Physics::RigidBody>();
    EXPECT_EQ(copy.mass, 3);
    // The ball's position has no compression set, so it is compared exactly, unlike its velocity.
    EXPECT_EQ(copy.Owner().Position(), Vec3(1, 2, 3));

    body.velocity = {10, 0, 0};
    ASSERT_TRUE(RunUntil([&] { return copy.Owner().Position().x > 5; }));
    EXPECT_NEAR(copy.velocity.x, 10, 0.01f);
    body.velocity = Vec3(0);
    // A copy that ran ahead on the old velocity must still come to rest where the owner's ball
    // did.
    EXPECT_TRUE(RunUntil([&] { return Distance(copy.Owner().Position(), body.Owner().Position()) < 1e-3f; }));
}

TEST_F(Syncers, AnOldStateIsMovedOnButOnlyHalfWayToAnObstacle) {
    Object& ball = AddNode().Spawn("ball");
    auto& syncer = ball.Require<RigidbodySyncer>();
    syncer.rigidbody->velocity = {10, 0, 0};
    // The state is 0.1 s old, so at a velocity of 10 the ball is moved on by 1.
    syncer.OnReceivedSync(0.1f);
    EXPECT_NEAR(ball.Position().x, 1, 1e-4);

    Instantiate([](Object& wall) { wall.Add<Physics::Collider>(Physics::Shape::Box({1, 9, 9})); }, {2.6f, 0, 0});
    syncer.OnReceivedSync(0.1f);
    // The wall's near face is at 2.6 - 0.5 = 2.1 and the ball's front at 1 + 0.5 = 1.5. Half of
    // the gap of 0.6 brings the ball to 1.3, where a free path would have led to 2.
    EXPECT_NEAR(ball.Position().x, 1.3f, 0.03f);
}

}  // namespace
}  // namespace Testing

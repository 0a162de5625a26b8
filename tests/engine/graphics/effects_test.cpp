/*
 * Steps particle systems and trails and reads back the billboards they would draw, without drawing
 * anything. Positions are compared with the motion worked out by hand, at 60 steps to the second.
 * Jumps of the object are mixed in, since neither smoke nor a trail may fill the gap they leave.
 */
#include "engine/graphics/graphics.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

class EffectsTest : public WorldTest {
protected:
    static std::vector<Vec3> Centers(const BillboardSource& source) {
        std::vector<Billboard> billboards;
        // A fixed view, looking along +z from above. The corners 0 and 2 lie opposite each other,
        // so their midpoint is the centre, whichever way the billboard is turned.
        source.AddBillboards({{0, 100, 0}, Axis::Right, Axis::Forward}, billboards);
        std::vector<Vec3> centers;
        for (const Billboard& billboard : billboards)
            centers.push_back((billboard.corners[0] + billboard.corners[2]) / 2.f);
        return centers;
    }

    void Fly(int frames, float distanceEach) {
        for (int frame = 0; frame < frames; ++frame) {
            // Moves before stepping, so that each step sees the way covered since the last one.
            object.SetPosition(object.Position() + Axis::Forward * distanceEach);
            Step();
        }
    }

    Object& object = NewObject();
};

TEST_F(EffectsTest, ABurstWaitsForPlayFliesWithItsObjectsScaleAndCleansUp) {
    const Ref<ParticleSystem> burst = object.Add<ParticleSystem>(ParticleSettings{.playsWhenEnabled = false,
                                                                                  .duration = 0,
                                                                                  .burst = 3,
                                                                                  .lifetime = 2,
                                                                                  .startSpeed = 5,
                                                                                  .acceleration = {0, -2, 0},
                                                                                  .variation = 0});
    burst->destroysObjectWhenDone = true;
    object.SetLocalScale(Vec3(3));
    Step(5);
    EXPECT_EQ(burst->ParticleCount(), 0u);

    burst->Play();
    Step(61);
    ASSERT_EQ(burst->ParticleCount(), 3u);
    // One second after the burst, at scale 3: 5 * 1 * 3 = 15 forward, and -2 / 2 * 1² * 3 = -3
    // down.
    EXPECT_LT(Distance(Centers(*burst)[0], {0, -3, 15}), 0.01f);
    StepFor(1.1);
    // Past the lifetime of 2 s the last particle is gone and the object has destroyed itself.
    EXPECT_FALSE(burst);
}

TEST_F(EffectsTest, SmokeLiesEvenlyAlongTheWayButNotAcrossAJump) {
    auto& smoke = object.Add<ParticleSystem>(ParticleSettings{.spacing = 4, .lifetime = 9});
    // Lets the system note where it starts before the flight begins.
    Step();
    Fly(3, 10);
    Fly(1, 5000);
    smoke.Stop();
    Fly(3, 10);

    const std::vector<Vec3> centers = Centers(smoke);
    ASSERT_EQ(centers.size(), 7u);
    // 30 units at a spacing of 4 give seven puffs, from 4 to 28. The jump adds none, nor does the
    // flight after Stop.
    for (size_t i = 0; i < centers.size(); ++i) EXPECT_NEAR(centers[i].z, 4.f * (i + 1), 0.01f);
}

TEST_F(EffectsTest, ATrailReachesBackAsFarAsItLastsAndRestartsAfterAJump) {
    const auto& trail = object.Add<TrailRenderer>(1, RibbonStyle{});
    Fly(300, 1);
    EXPECT_NEAR(Centers(trail).front().z, 300, 4);
    // A trail that lasts one second keeps the last 60 steps of one unit, from 240 to 300, newest
    // first.
    EXPECT_NEAR(Centers(trail).back().z, 240, 4);
    Fly(1, 2000);
    Fly(10, 1);
    // The jump ended at 2300, so the oldest piece left must lie beyond it.
    EXPECT_GE(Centers(trail).back().z, 2300);
}

}  // namespace
}  // namespace Testing

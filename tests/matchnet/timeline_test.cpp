/*
 * Checks how a Timeline sorts stamped points, finds the pair around a time and hands points out.
 * Both ways of reading remove points from it, so the order of the calls matters in each test.
 */
#include "matchnet/client/timeline.h"

#include <gmock/gmock.h>

namespace Aerovant::Networking {
namespace {

using Stamps = std::vector<float>;
// Marks a missing half of a pair; the points in that test have no negative stamps.
constexpr float None = -1;

Timeline<int> At(const Stamps& stamps) {
    Timeline<int> timeline;
    for (const float stamp : stamps) timeline.Add(stamp, 0);
    return timeline;
}

Stamps Take(Timeline<int>& timeline, float until = INFINITY) {
    Stamps stamps;
    for (const auto& point : timeline.GetPointsBefore(until)) stamps.push_back(point.Timestamp);
    return stamps;
}

TEST(Timeline, FindsThePairAroundATimeAndForgetsWhatIsOlder) {
    const struct {
        // For time 5, {7, 1, 6, 2, 3} gives 3 and 6 and drops 1 and 2. A point at exactly 5 is the
        // second half, not the first. When all points are older, the last two are returned, and a
        // lone point is always the second half.
        Stamps points, pair, left;
    } cases[] = {{{7, 1, 6, 2, 3}, {3, 6}, {3, 6, 7}},
                 {{0, 1, 2}, {1, 2}, {1, 2}},
                 {{9}, {None, 9}, {9}},
                 {{1}, {None, 1}, {1}},
                 {{}, {None, None}, {}},
                 {{5, 8}, {None, 5}, {5, 8}}};
    for (const auto& [points, pair, left] : cases) {
        Timeline<int> timeline = At(points);
        const auto [before, at] = timeline.GetPointsAround(5);
        EXPECT_EQ(Stamps({before ? before->Timestamp : None, at ? at->Timestamp : None}), pair);
        EXPECT_EQ(Take(timeline), left);
    }
}

TEST(Timeline, HandsOutEachFinitePointOnce) {
    Timeline<int> timeline = At({6, NAN, 5, 1, 5, INFINITY, -INFINITY});
    // The bound is inclusive, so 5 itself comes out here, and asking again finds nothing. NAN and
    // the infinities are never handed out.
    EXPECT_EQ(Take(timeline, 5), Stamps({1, 5}));
    EXPECT_EQ(Take(timeline, 5), Stamps());
    EXPECT_EQ(Take(timeline), Stamps({6}));
}

TEST(Timeline, PlaysEventsOfOneMomentInOrderOfArrival) {
    Timeline<std::function<void()>> events;
    std::string played;
    for (const char name : {'c', 'a', 'b'}) events.Add(1, [&played, name] { played += name; });
    for (const auto& point : events.GetPointsBefore(1)) point.Data();
    EXPECT_EQ(played, "cab");
}

}  // namespace
}  // namespace Aerovant::Networking

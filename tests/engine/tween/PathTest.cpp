/*
 * Checks path tweens from two sides: the geometry of TweenPath by itself, and DOPath or
 * DOLocalPath moving a transform along such a path. The tween tests advance either with Goto, on a
 * tween kept with auto-kill off, or by stepping frames. Linear easing makes time proportional to
 * distance, so the expected positions can be worked out by hand. A path is built from the target's
 * own position followed by the given waypoints, which is why tests that compare it with a
 * TweenPath put the origin first.
 */
#include <algorithm>
#include <numeric>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween::test {
namespace {

// Compares axis by axis, so a failure shows which coordinate is off, and `what` names the row or
// waypoint when the call sits in a loop.
void ExpectNear(Vector3 got, Vector3 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

using PathTest = TweenTest;

TEST_F(PathTest, LinearPathReachesEachWaypointAtItsShareOfTheLength) {
    Transform* t = Obj();
    // Legs of 3, 4 and 3: ten units in ten seconds.
    Tween tw = DOPath(t, {{3, 0}, {3, 4}, {0, 4}}, 10).SetEase(Ease::Linear).SetAutoKill(false);
    // The first point of the path is the target's position, read when the tween starts, so the
    // length is asked for only after the start is forced.
    tw.ForceInit();
    EXPECT_FLOAT_EQ(tw.PathLength(), 10);
    struct Row {
        float time;
        Vector3 at;
    };
    // One unit per second makes time equal to distance: at 5 s the first leg uses up 3 units and
    // the remaining 2 go up the second, giving (3, 2).
    for (Row r : {Row{0, {0, 0}}, Row{1.5f, {1.5f, 0}}, Row{3, {3, 0}}, Row{5, {3, 2}}, Row{7, {3, 4}},
                  Row{8.5f, {1.5f, 4}}, Row{10, {0, 4}}}) {
        tw.Goto(r.time);
        ExpectNear(t->position(), r.at, 1e-5f, "t=" + std::to_string(r.time));
    }
}

TEST_F(PathTest, PathStartsFromWhereTheTargetIsWhenTheTweenStarts) {
    Transform* t = Obj("t", {1, 1});
    DOPath(t, {{1, 3}}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    t->SetPosition({1, 2});  // moved before the delay ends
    // 0.75 s less the 0.5 s delay leaves a quarter of the way from y = 2 to 3. A start taken at
    // creation would give 1.5 instead.
    StepFrames(3, 0.25f);
    ExpectNear(t->position(), {1, 2.25f}, 1e-5f, "quarter of the way from (1,2)");
}

TEST(TweenPathGeometry, CatmullRomPassesExactlyThroughEveryPoint) {
    TweenPath path({{0, 0}, {2, 2}, {4, 0}, {6, 2}}, PathType::CatmullRom, 10);
    // The comparison is exact: looking up a waypoint's own distance has to give back the stored
    // point, not a nearby sample.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(path.PointAtDistance(path.DistanceOfPoint(i)), path.points()[i]) << i;
    // A curve, not the polyline: the middle of the first segment bulges off the chord.
    Vector3 mid = path.Evaluate(0, 0.5f);
    EXPECT_GT(mid.y, 1.2f);  // the chord's middle is (1, 1)
}

TEST(TweenPathGeometry, LengthGrowsWithResolutionTowardsTheCurve) {
    std::vector<Vector3> pts{{0, 0}, {2, 2}, {4, 0}, {6, 2}};
    float polyline = TweenPath(pts, PathType::Linear).length();
    float coarse = TweenPath(pts, PathType::CatmullRom, 1).length();
    float mid = TweenPath(pts, PathType::CatmullRom, 5).length();
    float fine = TweenPath(pts, PathType::CatmullRom, 50).length();
    float finer = TweenPath(pts, PathType::CatmullRom, 200).length();
    EXPECT_FLOAT_EQ(coarse, polyline);  // one chord per segment is the polyline
    // Chords cut across the bends, so finer sampling measures a longer path, with ever smaller
    // gains.
    EXPECT_LT(coarse, mid);
    EXPECT_LT(mid, fine);
    EXPECT_NEAR(fine, finer, 1e-3f * finer);
}

TEST_F(PathTest, CatmullRomTweenMeetsTheWaypointsAtConstantSpeed) {
    Transform* t = Obj();
    std::vector<Vector3> waypoints{{2, 2}, {4, 0}, {6, 2}};
    const float duration = 4;
    Tween tw = DOPath(t, waypoints, duration, PathType::CatmullRom, PathMode::Sidescroller2D, 50)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false);
    tw.ForceInit();
    // The reference path needs the same resolution of 50 as the tween, because the measured length
    // depends on it.
    TweenPath same({{0, 0}, {2, 2}, {4, 0}, {6, 2}}, PathType::CatmullRom, 50);
    ASSERT_FLOAT_EQ(tw.PathLength(), same.length());
    for (int i = 1; i <= 3; ++i) {
        // Turns a distance along the curve into the time at which a linear tween gets there. Point
        // 0 is the start, so point i is waypoints[i - 1].
        tw.Goto(duration * same.DistanceOfPoint(i) / same.length());
        ExpectNear(t->position(), waypoints[static_cast<size_t>(i - 1)], 1e-4f, "waypoint " + std::to_string(i));
    }
    // Equal time steps cover equal lengths of path.
    std::vector<float> legs;
    Vector3 prev{};
    for (int k = 1; k <= 40; ++k) {
        tw.Goto(duration * static_cast<float>(k) / 40);
        legs.push_back(Vector3::Distance(prev, t->position()));
        prev = t->position();
    }
    float mean = std::accumulate(legs.begin(), legs.end(), 0.0f) / static_cast<float>(legs.size());
    // The legs are straight distances between samples, a little shorter than the arc where it
    // bends, hence the 2% allowance.
    for (float leg : legs) EXPECT_NEAR(leg, mean, 0.02f * mean);
}

TEST_F(PathTest, LocalRelativeAndIncrementalPaths) {
    Transform* parent = Obj("parent", {10, 0});
    Transform* child = GameObject::Create("child", parent)->transform();
    DOLocalPath(child, {{0, 2}}, 1).SetEase(Ease::Linear);
    Transform* rel = Obj("rel", {5, 5});
    DOPath(rel, {{1, 0}, {1, 1}}, 2).SetRelative().SetEase(Ease::Linear);
    Transform* inc = Obj("inc");
    DOPath(inc, {{2, 0}}, 1).SetLoops(2, LoopType::Incremental).SetEase(Ease::Linear);
    // At 1.5 s the local path has ended. The relative one has gone 1 unit along x and 0.5 up, its
    // waypoints both being offsets from (5, 5). The incremental one is halfway through a second
    // loop that begins at x = 2.
    StepFrames(6, 0.25f);
    ExpectNear(child->localPosition(), {0, 2}, 1e-5f, "local");
    ExpectNear(child->position(), {10, 2}, 1e-5f, "local in world");
    ExpectNear(rel->position(), {6, 5.5f}, 1e-5f, "relative");
    ExpectNear(inc->position(), {3, 0}, 1e-5f, "incremental");
}

}  // namespace
}  // namespace engine::tween::test

/*
 * Checks circle overlap queries of the 2D physics against expected lists of collider names. Scenes
 * are built with Ball, queried through Query or the physics world, and hits become names in
 * NamesOf, so a list expectation fixes the order of hits as well as the set. The table-driven
 * suites cover plain geometry, changes made between two queries, and circles placed under a moved,
 * turned or scaled parent. Single tests then cover hit order, transform syncing, radius limits,
 * the batch query and the query revision.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::physics;

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const std::vector<CircleCollider2D*>& hits) {
    Names out;
    for (auto* c : hits) out.push_back(c->name());
    return out;
}

class OverlapTest : public test::EngineTest {
protected:
    // The position is local, so it equals the world position only without a parent or under one
    // with an identity transform. It is set before the collider is added, so the collider starts
    // out at its final place.
    CircleCollider2D* Ball(const std::string& name, Vector2 at, float radius, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        return go->AddComponent<CircleCollider2D>(radius);
    }
    static Names Query(Vector2 at, float radius) { return NamesOf(Physics2D::OverlapCircleAll(at, radius)); }
};

struct Circle {
    const char* name;
    Vector2 at;
    float radius;
};

struct GeometryCase {
    const char* label;
    std::vector<Circle> balls;
    Vector2 query;
    float radius;
    // Compared as an ordered list: hits must come in enabling order, which here is the order of
    // balls.
    Names expected;
};

class OverlapGeometry : public OverlapTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(OverlapGeometry, AnswersExactlyTheOverlappingCircles) {
    const auto& c = GetParam();
    for (const auto& b : c.balls) Ball(b.name, b.at, b.radius);
    EXPECT_EQ(Query(c.query, c.radius), c.expected) << c.label;
}

// Neighbours are exactly 1 apart with radii of 0.5, so each ball just touches the next. A query
// that also returned whatever its hits touch would run along the line and fail the chained cases.
const std::vector<Circle> kLine = {
    {"b0", {0, 0}, 0.5f}, {"b1", {1, 0}, 0.5f}, {"b2", {2, 0}, 0.5f}, {"b3", {3, 0}, 0.5f}, {"b4", {4, 0}, 0.5f}};

// Touching counts as overlap: a hit needs distance <= ball radius + query radius. On the diagonal,
// (0.3, 0.4) is 0.5 away and 0.3 + 0.2 = 0.5 hits, while (0.3006, 0.4008) is 0.501 away and
// misses. Between balls, the reach from x = 1.5 is 1.0 + 0.5 = 1.5, which takes in b0 and b3 at
// the limit and leaves out b4 at 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapGeometry,
    ::testing::Values(
        GeometryCase{"touching from outside", {{"a", {0, 0}, 0.5f}}, {1, 0}, 0.5f, {"a"}},
        GeometryCase{"just out of range by 0.001", {{"a", {0, 0}, 0.5f}}, {1.001f, 0}, 0.5f, {}},
        GeometryCase{"touching on a diagonal", {{"a", {0, 0}, 0.3f}}, {0.3f, 0.4f}, 0.2f, {"a"}},
        GeometryCase{"diagonal out by 0.001", {{"a", {0, 0}, 0.3f}}, {0.3006f, 0.4008f}, 0.2f, {}},
        GeometryCase{"touching far from the origin", {{"a", {3.7f, -2.2f}, 0.35f}}, {4.4f, -2.2f}, 0.35f, {"a"}},
        GeometryCase{"out by 0.001 far from the origin", {{"a", {3.7f, -2.2f}, 0.35f}}, {4.401f, -2.2f}, 0.35f, {}},
        GeometryCase{"point on the rim", {{"a", {0, 0}, 0.5f}}, {0, -0.5f}, 0.0f, {"a"}},
        GeometryCase{"query inside a big circle", {{"a", {0, 0}, 3.0f}}, {1, 1}, 0.1f, {"a"}},
        GeometryCase{"chained line: a query at one ball touches its neighbours only", kLine, {2, 0}, 0.5f,
                     {"b1", "b2", "b3"}},
        GeometryCase{"chained line: the end ball", kLine, {4, 0}, 0.5f, {"b3", "b4"}},
        GeometryCase{"chained line: between balls, in enabling order", kLine, {1.5f, 0}, 1.0f, {"b0", "b1", "b2", "b3"}},
        GeometryCase{"empty space", kLine, {2, 3}, 0.5f, {}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, and they
        // must be unique within the suite, so two labels may not differ in punctuation alone.
        std::string s = info.param.label;
        for (auto& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// Each change is queried at once (no frame in between) and again after a frame.
struct ChangeCase {
    const char* label;
    // Receives both balls and the parent of b, so a case can change either side or the hierarchy
    // above it.
    std::function<void(CircleCollider2D& a, CircleCollider2D& b, GameObject& group)> change;
    Names expected;  // query at (3, 0) radius 0.1; before any change it answers {"b"}
};

class OverlapAfterChange : public OverlapTest, public ::testing::WithParamInterface<ChangeCase> {};

// b hangs under group, which stays at the origin until the change, so its local (3, 0) is also its
// world position. a starts out of reach of the probe, which lets a case show a collider arriving
// as well as one leaving.
TEST_P(OverlapAfterChange, QueriesSeeTheChange) {
    const auto& c = GetParam();
    auto* group = GameObject::Create("group");
    auto* a = Ball("a", {0, 0}, 0.5f);
    auto* b = Ball("b", {3, 0}, 0.5f, group->transform());
    Step();
    // Asserts the baseline, since a wrong starting answer would make the later comparisons
    // meaningless.
    ASSERT_EQ(Query({3, 0}, 0.1f), (Names{"b"}));
    c.change(*a, *b, *group);
    EXPECT_EQ(Query({3, 0}, 0.1f), c.expected) << c.label << " (same frame)";
    Step();
    EXPECT_EQ(Query({3, 0}, 0.1f), c.expected) << c.label << " (next frame)";
}

// The probe reaches 0.1 around (3, 0). Growing a to 2.9 makes it touch, as 2.9 + 0.1 = 3.
// Shrinking b to 0.01 keeps the hit because the probe still covers its centre, but at (3.5, 0)
// with radius 0.3 the reach is 0.4 against a distance of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapAfterChange,
    ::testing::Values(
        ChangeCase{"moving an object", [](auto& a, auto&, auto&) { a.transform()->SetPosition({2.5f, 0}); }, {"a", "b"}},
        ChangeCase{"moving it away", [](auto&, auto& b, auto&) { b.transform()->SetPosition({-3, 0}); }, {}},
        ChangeCase{"moving the parent", [](auto&, auto&, auto& g) { g.transform()->SetPosition({0, 2}); }, {}},
        ChangeCase{"growing the radius", [](auto& a, auto&, auto&) { a.SetRadius(2.9f); }, {"a", "b"}},
        ChangeCase{"shrinking the radius", [](auto&, auto& b, auto&) { b.SetRadius(0.01f); }, {"b"}},
        ChangeCase{"shrinking it out of reach",
                   [](auto&, auto& b, auto&) { b.transform()->SetPosition({3.5f, 0}); b.SetRadius(0.3f); }, {}},
        ChangeCase{"an offset", [](auto& a, auto&, auto&) { a.SetOffset({3, 0.2f}); }, {"a", "b"}},
        ChangeCase{"disabling the collider", [](auto&, auto& b, auto&) { b.SetEnabled(false); }, {}},
        ChangeCase{"deactivating the object", [](auto&, auto& b, auto&) { b.gameObject()->SetActive(false); }, {}},
        ChangeCase{"deactivating the parent", [](auto&, auto&, auto& g) { g.SetActive(false); }, {}},
        ChangeCase{"disabling then re-enabling",
                   [](auto&, auto& b, auto&) { b.SetEnabled(false); b.SetEnabled(true); }, {"b"}},
        ChangeCase{"reparenting with the world position kept",
                   [](auto& a, auto&, auto& g) { a.transform()->SetPosition({3, 0.3f}); g.transform()->SetPosition({5, 5});
                       // The parent moves first, taking b to (8, 5). Only then is a attached with
                       // its world position kept; attached earlier, it would be carried off by the
                       // group's move too.
                       a.gameObject()->SetParent(&g, true); }, {"a"}},
        ChangeCase{"a trigger still answers queries", [](auto&, auto& b, auto&) { b.SetIsTrigger(true); }, {"b"}}),
    [](const auto& info) {
        std::string s = info.param.label;
        for (auto& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

struct ScaledCase {
    const char* label;
    Vector3 parentPosition;
    // In degrees, counterclockwise: 90 takes a child at (1, 0) to (0, 1).
    float parentRotation;
    Vector3 parentScale;
    Vector3 childPosition;
    Vector2 offset;
    float radius;
    Vector2 center;     // expected world centre
    float worldRadius;  // expected world radius
};

class ScaledParent : public OverlapTest, public ::testing::WithParamInterface<ScaledCase> {};

// The collider's world centre is checked twice, against the transform's own TransformPoint and
// against the hand-worked value, so an error shared by both engine paths still shows. The queries
// at the end tie those numbers to what the physics really answers.
TEST_P(ScaledParent, PlacesTheCircleThroughTheHierarchy) {
    const auto& c = GetParam();
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition(c.parentPosition);
    parent->transform()->SetLocalRotationZ(c.parentRotation);
    parent->transform()->SetLocalScale(c.parentScale);
    auto* ball = Ball("ball", c.childPosition.xy(), c.radius, parent->transform());
    ball->SetOffset(c.offset);

    Vector3 viaTransform = ball->transform()->TransformPoint(c.offset);
    EXPECT_NEAR(ball->worldCenter().x, viaTransform.x, 1e-4f) << c.label;
    EXPECT_NEAR(ball->worldCenter().y, viaTransform.y, 1e-4f) << c.label;
    EXPECT_NEAR(ball->worldCenter().x, c.center.x, 1e-4f) << c.label;
    EXPECT_NEAR(ball->worldCenter().y, c.center.y, 1e-4f) << c.label;
    EXPECT_NEAR(ball->worldRadius(), c.worldRadius, 1e-5f) << c.label;

    // Probe just inside and just outside the rim, straight up from the centre.
    Vector2 rim = c.center + Vector2{0, c.worldRadius};
    // A query radius of 0 makes this a point test, so the only reach is the collider's own world
    // radius.
    EXPECT_EQ(Query(rim - Vector2{0, 0.001f}, 0), (Names{"ball"})) << c.label;
    EXPECT_EQ(Query(rim + Vector2{0, 0.001f}, 0), (Names{})) << c.label;
}

// The radius scales by the larger absolute axis: 0.5 under (1, 3) becomes 1.5, and under (-2, 1)
// it becomes 1.0. An offset goes through scale, then rotation, then translation: (0.5, 0) doubles
// to (1, 0), turns by 90 to (0, 1) and lands at (1, 1) from a parent at (1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledParent,
    ::testing::Values(
        ScaledCase{"uniform_x2", {0, 0}, 0, {2, 2, 1}, {1, 0}, {}, 0.5f, {2, 0}, 1.0f},
        ScaledCase{"non_uniform_takes_the_larger_axis", {1, 1}, 0, {1, 3, 1}, {1, 1}, {}, 0.5f, {2, 4}, 1.5f},
        ScaledCase{"negative_scale_mirrors", {0, 0}, 0, {-2, 1, 1}, {1, 0}, {}, 0.5f, {-2, 0}, 1.0f},
        ScaledCase{"rotated_parent_turns_the_child", {0, 0}, 90, {1, 1, 1}, {1, 0}, {}, 0.5f, {0, 1}, 0.5f},
        ScaledCase{"offset_is_scaled_and_rotated", {1, 0}, 90, {2, 2, 1}, {0, 0}, {0.5f, 0}, 0.25f, {1, 1}, 0.5f},
        ScaledCase{"canvas_units_to_world", {0, 0}, 0, {1.0f / 192, 1.0f / 192, 1}, {192, -384}, {}, 48, {1, -2}, 0.25f}),
    [](const auto& info) { return std::string(info.param.label); });

// Creation order and enabling order are made to differ, so an answer sorted by creation would
// fail. The point (-0.9, 0) lies in late only, because early spans -0.5 to 1.5 on the x axis.
TEST_F(OverlapTest, OverlapCircleAndOverlapPointAnswerTheEarliestEnabledHit) {
    auto* late = Ball("late", {0, 0}, 1);
    auto* early = Ball("early", {0.5f, 0}, 1);
    // Re-enabling puts a collider last.
    late->SetEnabled(false);
    late->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapCircle({0.2f, 0}, 0.1f), early);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0}), late);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.2f, 0})), (Names{"early", "late"}));
}

TEST_F(OverlapTest, WithoutAutoSyncQueriesSeeMovesOnlyAfterASync) {
    auto* a = Ball("a", {0, 0}, 0.5f);
    Physics2D::SetAutoSyncTransforms(false);
    a->transform()->SetPosition({3, 0});
    EXPECT_EQ(Query({3, 0}, 0.1f), (Names{})) << "stale until synced";
    Physics2D::SyncTransforms();
    EXPECT_EQ(Query({3, 0}, 0.1f), (Names{"a"}));

    a->transform()->SetPosition({6, 0});
    Step();  // the frame syncs everything
    EXPECT_EQ(Query({6, 0}, 0.1f), (Names{"a"}));

    a->SetRadius(2);  // property changes are always seen
    // With a at x = 6, the old radius of 0.5 ends at 6.5, so this hit can come only from the new
    // radius, which reaches 8.
    EXPECT_EQ(Query({7.9f, 0}, 0.1f), (Names{"a"}));
}

// Both probes have radius 0.05. At r + 0.05 the probe just touches the rim, and at r + 0.06 it
// misses by 0.01, so bounds left over from the previous, smaller radius would lose the first hit.
TEST_F(OverlapTest, RadiusChangedEveryFrameTracksTheBroadPhase) {
    auto* a = Ball("a", {0, 0}, 0.1f);
    for (int i = 1; i <= 30; ++i) {
        float r = 0.1f * static_cast<float>(i);
        a->SetRadius(r);
        Step();
        EXPECT_EQ(Query({r + 0.05f, 0}, 0.05f), (Names{"a"})) << r;
        EXPECT_EQ(Query({r + 0.06f, 0}, 0.05f), (Names{})) << r;
    }
}

TEST_F(OverlapTest, NegativeRadiusCountsAsZero) {
    auto* a = Ball("a", {0, 0}, -1);
    EXPECT_EQ(a->radius(), 0);
    // A circle of radius zero is still found by a point query exactly at its centre, since a
    // distance of 0 is within a reach of 0.
    EXPECT_EQ(Query({0, 0}, 0), (Names{"a"}));
    EXPECT_EQ(Query({0.01f, 0}, 0), (Names{}));
}

}  // namespace

namespace {

// The batch query against one query per point, over scattered circles of mixed sizes (one
// that covers the whole field, touching pairs, removals in between) and points inside and
// far outside the field.
TEST_F(OverlapTest, ABatchOfQueriesAnswersAsManySingleQueries) {
    std::vector<CircleCollider2D*> made;
    unsigned seed = 12345;
    // A small generator with a fixed seed, giving values from 0 to 1 inclusive. Unsigned overflow
    // wraps by definition, so the sequence repeats on each run.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < 400; ++i)
        made.push_back(Ball("c" + std::to_string(i), {next() * 20 - 10, next() * 20 - 10}, next() * 0.6f));
    // With radius 40 this circle contains all the random points, which stay within 12 of the
    // origin on each axis. The point (-60, 3) is 63 away and stays outside even for the query
    // radius of 2.
    made.push_back(Ball("huge", {3, 3}, 40));
    made.push_back(Ball("touching", {1.0f, 0}, 0.5f));
    made.push_back(Ball("touched", {0, 0}, 0.5f));
    // Removes every seventh of the scattered circles. made keeps pointers to the destroyed
    // colliders, so it must not be read after this loop.
    for (int i = 0; i < 400; i += 7) DestroyImmediate(made[static_cast<size_t>(i)]->gameObject());
    std::vector<Vector2> points = {{0.5f, 0}, {1e6f, 1e6f}, {-60, 3}};
    for (int i = 0; i < 300; ++i) points.push_back({next() * 24 - 12, next() * 24 - 12});

    auto& physics = PhysicsWorld::Current();
    for (float radius : {0.0f, 0.35f, 2.0f}) {
        std::vector<CircleCollider2D*> hits, one;
        std::vector<int> offsets;
        physics.OverlapCircles(points, radius, hits, offsets);
        // hits is one flat list, and point i owns the range from offsets[i] up to offsets[i + 1].
        // That needs one more offset than points, and the loop below indexes by it, so a wrong
        // size has to stop the test here.
        ASSERT_EQ(offsets.size(), points.size() + 1);
        for (size_t i = 0; i < points.size(); ++i) {
            // one is reused for all points, so the comparison also relies on the call replacing
            // its old contents rather than appending.
            physics.OverlapCircle(points[i], radius, one);
            std::vector<CircleCollider2D*> batch(hits.begin() + offsets[i], hits.begin() + offsets[i + 1]);
            ASSERT_EQ(NamesOf(batch), NamesOf(one)) << "point " << i << ", radius " << radius;
        }
    }
}

// Callers can compare revisions to learn whether an earlier answer may be out of date. The test
// asks only for equal or different, not for a particular step or direction.
TEST_F(OverlapTest, TheQueryRevisionMovesWithWhatQueriesCanAnswer) {
    auto* c = Ball("a", {0, 0}, 0.5f);
    Step();
    auto& physics = PhysicsWorld::Current();
    std::uint64_t before = physics.QueryRevision();
    Step();
    EXPECT_EQ(physics.QueryRevision(), before) << "nothing changed";
    c->SetRadius(0.7f);
    std::uint64_t resized = physics.QueryRevision();
    EXPECT_NE(resized, before);
    c->transform()->SetLocalPosition(Vector3{2, 0, 0});
    // Read without a frame in between, so the pending move has to show in the revision at once.
    EXPECT_NE(physics.QueryRevision(), resized) << "moved";
    std::uint64_t moved = physics.QueryRevision();
    Ball("b", {5, 5}, 0.5f);
    EXPECT_NE(physics.QueryRevision(), moved) << "added";
}

}  // namespace

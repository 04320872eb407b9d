/*
 * Checks the shortcut tweens for Transform and RectTransform: rotation modes, world against local
 * space, single axes, scale, UI size and position, punch, shake, and stopping by target. The tests
 * set up a start pose, step the clock, and compare the pose midway or at the end. Linear easing is
 * set where a midpoint is checked; the end value does not depend on the ease.
 */
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween::test {
namespace {

using TransformTweensTest = TweenTest;

// Angles are in degrees and are not wrapped, so 360 and 0 are different expectations. `mid` and
// `end` are the readings at half and full duration.
struct RotateCase {
    const char* name;
    float start, target;
    RotateMode mode;
    bool relative;
    float mid, end;
};

class RotateTable : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTable, AngleHalfwayAndAtTheEnd) {
    const RotateCase& c = GetParam();
    Transform* t = Obj();
    t->SetLocalRotationZ(c.start);
    DOLocalRotate(t, {0, 0, c.target}, 1, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(t->localRotationZ(), c.mid, 1e-4f) << c.name;
    Step(0.5f);
    EXPECT_NEAR(t->localRotationZ(), c.end, 1e-4f) << c.name;
}

// Fast takes the shorter turn but ends on the target as written: from 350 to 10 it turns +20,
// reads 360 midway and then 10, not 370. From 0 to 270 it turns -90, reading -45 midway and then
// 270. The Beyond360 rows interpolate the raw numbers, and LocalAxisAdd adds to the start, so 30 +
// 720 gives 390 midway and 750 at the end.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotateTable,
    ::testing::Values(RotateCase{"FastCrossesZero", 350, 10, RotateMode::Fast, false, 360, 10},
                      RotateCase{"FastTakesTheShortWay", 0, 270, RotateMode::Fast, false, -45, 270},
                      RotateCase{"FastRelative", 10, 90, RotateMode::Fast, true, 55, 100},
                      RotateCase{"Beyond360TakesTheLongWay", 0, 270, RotateMode::FastBeyond360, false, 135, 270},
                      RotateCase{"Beyond360Spins", 0, 720, RotateMode::FastBeyond360, false, 360, 720},
                      RotateCase{"LocalAxisAdd", 30, 720, RotateMode::LocalAxisAdd, false, 390, 750}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, WorldAndLocalFormsUnderAMovedParent) {
    Transform* parent = Obj("parent", {10, 0});
    parent->SetLocalRotationZ(90);
    Transform* a = GameObject::Create("a", parent)->transform();
    Transform* b = GameObject::Create("b", parent)->transform();
    DOMove(a, {10, 4}, 1);
    DOLocalMove(b, {4, 0}, 1);
    DORotate(a, {0, 0, 180}, 1);
    StepFrames(4, 0.25f);
    EXPECT_NEAR(a->position().x, 10, 1e-4f);
    EXPECT_NEAR(a->position().y, 4, 1e-4f);
    EXPECT_NEAR(a->localPosition().x, 4, 1e-4f);  // the parent's 90 degrees turn world +y into local +x
    // The tween aims at 180 in world space; taking off the parent's 90 leaves 90 locally.
    EXPECT_NEAR(a->localRotationZ(), 90, 1e-4f);
    EXPECT_EQ(b->localPosition(), (Vector3{4, 0}));
}

TEST_F(TransformTweensTest, SingleAxisTweensLeaveTheOtherAxisToOthers) {
    Transform* t = Obj("t", {1, 1});
    DOMoveX(t, 5, 1).SetEase(Ease::Linear);
    DOMoveY(t, -3, 1).SetEase(Ease::Linear);
    DOScaleX(t, 3, 1).SetEase(Ease::Linear);
    // Halfway, x goes from 1 to 3 and y from 1 to -1. Either move would undo the other if it wrote
    // the whole position instead of its own axis.
    Step(0.5f);
    EXPECT_EQ(t->position(), (Vector3{3, -1}));
    EXPECT_EQ(t->localScale(), (Vector3{2, 1, 1}));
}

TEST_F(TransformTweensTest, ScaleAndRectTransformTweens) {
    Transform* t = Obj();
    RectTransform* r = UiObj();
    DOScale(t, 3, 1).SetEase(Ease::Linear);
    DOAnchorPos(r, {100, -50}, 1).SetEase(Ease::Linear);
    DOSizeDelta(r, {300, 300}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(r->anchoredPosition(), (Vector2{50, -25}));
    // Halfway to 300 is 200, which relies on UI objects starting with a size of 100 by 100.
    EXPECT_EQ(r->sizeDelta(), (Vector2{200, 200}));
    RectTransform* snapped = UiObj("snapped");
    DOAnchorPosY(snapped, 10, 1, true).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(snapped->anchoredPosition(), (Vector2{0, 3}));  // 2.5 rounded
}

TEST_F(TransformTweensTest, PunchSwingsAroundTheStartAndSettlesOnIt) {
    Transform* t = Obj();
    t->SetLocalScale({1, 1, 1});
    DOPunchScale(t, {0.5f, 0.5f, 0}, 1, 6, 0).SetEase(Ease::Linear);
    // Both extremes begin at the resting scale and are sampled after each frame, so they record
    // how far the punch swings to either side.
    float most = 1, least = 1;
    for (int i = 0; i < 100; ++i) {
        Step(0.01f);
        most = std::max(most, t->localScale().x);
        least = std::min(least, t->localScale().x);
        EXPECT_FLOAT_EQ(t->localScale().z, 1);
    }
    // Exact equality: the last step has to write the start value itself, not a nearly faded swing.
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
    EXPECT_GT(most, 1.3f);
    EXPECT_GE(least, 1);  // no elasticity: never swings past the start
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthAndReturnsHome) {
    Transform* t = Obj("t", {2, 3});
    DOShakePosition(t, 1, 0.5f, 20);
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60);
        farthest = std::max(farthest, Vector3::Distance(t->position(), {2, 3}));
    }
    // Sixty steps of 1/60 may add up to slightly less than 1 s in float, so one more frame makes
    // sure the shake has ended.
    Step(1.0f / 60);
    EXPECT_EQ(t->position(), (Vector3{2, 3}));
    // The lower bound catches a shake that hardly moves; the upper one is the strength of 0.5 plus
    // room for rounding.
    EXPECT_GT(farthest, 0.2f);
    EXPECT_LE(farthest, 0.5f + 1e-4f);
}

TEST_F(TransformTweensTest, DOKillStopsOnlyThatTargetsTweens) {
    Transform *a = Obj("a"), *b = Obj("b");
    DOMoveX(a, 10, 1);
    DOScale(a, 2, 1);
    DOMoveX(b, 10, 1);
    // The result counts the tweens killed. None has been stepped yet, so a stays at 0 while b goes
    // on.
    EXPECT_EQ(DOKill(a), 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a->position().x, 0);
    EXPECT_GT(b->position().x, 0);
    EXPECT_EQ(DOComplete(b), 1);
    EXPECT_FLOAT_EQ(b->position().x, 10);
}

}  // namespace
}  // namespace engine::tween::test

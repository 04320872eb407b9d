/*
 * Checks the easing curves against formulas written out by hand, first through running tweens and
 * then by calling EvaluateEase directly. The table tests take one case at a time from a static
 * list, and the plain tests check properties shared by many eases: end points, symmetry and
 * overshoot. Eases map progress from 0 to 1 onto a fraction of the way to the end value, and that
 * fraction may leave the 0 to 1 range in between.
 */
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween::test {
namespace {

constexpr float kPi = 3.14159265358979f;

// Closed forms written independently of the library (the usual easing references).
float BounceOut(float t) {
    // Four parabolas, each lower bounce centred in its own stretch with its lowest point at the
    // added constant. At t = 0.5 the second one applies: 7.5625 times (0.5 - 0.5455) squared is
    // about 0.0156, plus 0.75 gives 0.7656.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return 7.5625f * (t - 1.5f / 2.75f) * (t - 1.5f / 2.75f) + 0.75f;
    if (t < 2.5f / 2.75f) return 7.5625f * (t - 2.25f / 2.75f) * (t - 2.25f / 2.75f) + 0.9375f;
    return 7.5625f * (t - 2.625f / 2.75f) * (t - 2.625f / 2.75f) + 0.984375f;
}

// The formula works on the 0 to 1 scale, and the test multiplies it by the tween's end value.
struct EaseCase {
    const char* name;
    Ease ease;
    std::function<float(float)> formula;
};

const EaseCase kEases[] = {
    {"Linear", Ease::Linear, [](float t) { return t; }},
    {"InSine", Ease::InSine, [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"OutSine", Ease::OutSine, [](float t) { return std::sin(t * kPi / 2); }},
    {"InQuad", Ease::InQuad, [](float t) { return t * t; }},
    {"OutQuad", Ease::OutQuad, [](float t) { return 1 - (1 - t) * (1 - t); }},
    {"InOutCubic", Ease::InOutCubic,
     [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }},
    {"OutQuart", Ease::OutQuart, [](float t) { return 1 - std::pow(1 - t, 4.0f); }},
    {"InQuint", Ease::InQuint, [](float t) { return std::pow(t, 5.0f); }},
    {"InExpo", Ease::InExpo, [](float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }},
    {"OutCirc", Ease::OutCirc, [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {"InBack", Ease::InBack, [](float t) { return 2.70158f * t * t * t - 1.70158f * t * t; }},
    {"OutBack", Ease::OutBack,
     [](float t) { return 1 + 2.70158f * std::pow(t - 1, 3.0f) + 1.70158f * std::pow(t - 1, 2.0f); }},
    {"OutBounce", Ease::OutBounce, BounceOut},
    {"InBounce", Ease::InBounce, [](float t) { return 1 - BounceOut(1 - t); }},
};

class EaseTable : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTable, TweenFollowsTheCurveAtQuarterPoints) {
    const EaseCase& c = GetParam();
    float value = 0;
    // The tween runs from the value's present 0 to 100 in one second, so four steps of 0.25 land
    // on the four points checked. InQuad, for example, must read 25 after the second step.
    DOTween::To([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f).SetEase(c.ease);
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Step(0.25f);
        EXPECT_NEAR(value, 100 * c.formula(t), 1e-3f) << c.name << " at " << t;
    }
    EXPECT_FLOAT_EQ(value, 100);  // the end is exact
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTable, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseCurves, StartAtZeroAndEndAtOneForEveryEase) {
    // Walks the enum by number, so it covers just the eases declared between these two, and needs
    // their values to be contiguous.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(e, 0), 0, 1e-3f) << i;
        EXPECT_NEAR(EvaluateEase(e, 1), 1, 1e-3f) << i;
    }
}

TEST(EaseCurves, ElasticWithUnitAmplitudeIsTheTextbookCurve) {
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
        // The sine makes a full turn for each 0.3 of t, so a period argument of 0 must select that
        // period. At t = 0.1 this gives 0.5 times sin 30 degrees plus 1, which is 1.25.
        float expected = std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        EXPECT_NEAR(EvaluateEase(Ease::OutElastic, t, 1, 0), expected, 1e-4f) << t;
        // The in curve is the out curve turned about the middle, so one closed form is enough to
        // check both.
        EXPECT_NEAR(EvaluateEase(Ease::InElastic, t, 1, 0), 1 - EvaluateEase(Ease::OutElastic, 1 - t, 1, 0), 1e-4f);
    }
    // The default amplitude (1.70158) swings further past the end than the textbook one.
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), EvaluateEase(Ease::OutElastic, 0.1f, 1, 0));
}

TEST(EaseCurves, InOutIsSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc,
                   Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(EvaluateEase(e, 0.5f), 0.5f, 1e-4f) << static_cast<int>(e);
        // InOutQuad, for example, gives 0.08 at 0.2 and 0.92 at 0.8, which add up to 1.
        EXPECT_NEAR(EvaluateEase(e, 0.2f), 1 - EvaluateEase(e, 0.8f), 1e-4f) << static_cast<int>(e);
    }
}

// The flash count and power travel in the two arguments that the elastic eases use for amplitude
// and period.
struct FlashCase {
    Ease ease;
    float flashes, power;
    float at;
    float expected;
};

class FlashTable : public ::testing::TestWithParam<FlashCase> {};

TEST_P(FlashTable, BlinksBetweenStartAndEnd) {
    const FlashCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.at, c.flashes, c.power), c.expected, 1e-4f);
}

// With three flashes each lasts a third of the time, so 0.5 is halfway through the second, on its
// way down, and gives 0.5. With two shaped flashes 0.25 is halfway up the first: InFlash squares
// 0.5 to 0.25, and OutFlash gives 1 - 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(Flash, FlashTable,
                         ::testing::Values(
                             // three flashes: up, down, up; ends on the end value
                             FlashCase{Ease::Flash, 3, 0, 1.0f / 3, 1}, FlashCase{Ease::Flash, 3, 0, 0.5f, 0.5f},
                             FlashCase{Ease::Flash, 3, 0, 2.0f / 3, 0}, FlashCase{Ease::Flash, 3, 0, 1, 1},
                             // an even count ends back on the start value
                             FlashCase{Ease::Flash, 4, 0, 0.25f, 1}, FlashCase{Ease::Flash, 4, 0, 1, 0},
                             // shaped flashes: a quadratic ramp inside each flash
                             FlashCase{Ease::InFlash, 2, 0, 0.25f, 0.25f}, FlashCase{Ease::OutFlash, 2, 0, 0.25f, 0.75f},
                             // full power fades the flashes into the final value
                             FlashCase{Ease::Flash, 2, 1, 0.5f, 0.5f}, FlashCase{Ease::Flash, 3, 1, 1, 1},
                             // negative power grows the flashes out of the start
                             FlashCase{Ease::Flash, 2, -1, 0.5f, 0.5f}, FlashCase{Ease::Flash, 2, -1, 0, 0}));

}  // namespace
}  // namespace engine::tween::test

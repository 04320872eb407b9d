/*
 * Tests keyframe curves on their own and then the Animation component that plays clips made of
 * them. The curve tests call Evaluate directly, with no engine frame involved. The component tests
 * share one animated object: Slide registers a one-second clip on it, Play starts it, StepSeconds
 * moves time on, and the resulting position is read back through x(). Automatic play is switched
 * off in the fixture so that playback starts where a test asks for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurveTest, EvaluateTable) {
    const float inf = std::numeric_limits<float>::infinity();
    // Keyframe's last two arguments are the in and out tangents. Leaving the first key with slope
    // 2 lifts the middle of the first segment: the cubic gives 0.5 from the values plus 0.125 * 2
    // from the tangent, so 0.75 at time 0.5. The second segment has flat tangents and passes
    // through plain 0.5 at time 1.5.
    const AnimationCurve shaped{Keyframe(0, 0, 0, 2), Keyframe(1, 1), Keyframe(2, 0)};
    // With flat tangents the ease curve is 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
    // An infinite out-tangent turns a segment into a step that keeps the old value right up to the
    // next key.
    const CurveCase cases[] = {
        {"linear before the first key holds", AnimationCurve::Linear(0, 0, 1, 10), -1, 0},
        {"linear at the start", AnimationCurve::Linear(0, 0, 1, 10), 0, 0},
        {"linear a quarter in", AnimationCurve::Linear(0, 0, 1, 10), 0.25f, 2.5f},
        {"linear at the end", AnimationCurve::Linear(0, 0, 1, 10), 1, 10},
        {"linear after the last key holds", AnimationCurve::Linear(0, 0, 1, 10), 3, 10},
        {"linear with an offset range", AnimationCurve::Linear(2, 10, 4, 20), 3, 15},
        {"ease in-out is symmetric", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 2, 3), 1, 3},
        {"out-tangent shapes the first segment", shaped, 0.5f, 0.75f},
        {"flat tangents in the second segment", shaped, 1.5f, 0.5f},
        {"a step holds until the next key", AnimationCurve{Keyframe(0, 0, 0, inf), Keyframe(1, 5)}, 0.99f, 0},
        {"a step lands on the next key", AnimationCurve{Keyframe(0, 0, 0, inf), Keyframe(1, 5)}, 1, 5},
        {"one key everywhere", AnimationCurve{Keyframe(1, 7)}, -5, 7},
        {"no keys", AnimationCurve{}, 0.5f, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.name;
}

TEST(AnimationCurveTest, KeysStaySortedAndReplaceAtTheSameTime) {
    AnimationCurve c;
    c.AddKey(1, 10);
    c.AddKey(0, 0);
    // A second key at time 1 replaces the first one and its index comes back, so the length stays
    // 2 and the midpoint is halfway from 0 to 20.
    EXPECT_EQ(c.AddKey(1, 20), 1);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c[0].time, 0);
    EXPECT_NEAR(c.Evaluate(0.5f), 10, 1e-4f);
    // Moving key 0 to time 2 puts it behind the key at time 1, so the indices change: the old key
    // 1 is now key 0.
    c.MoveKey(0, Keyframe(2, 0));
    EXPECT_EQ(c[0].time, 1);
    EXPECT_NEAR(c.Evaluate(1.5f), 10, 1e-4f);
}

class AnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        go = GameObject::CreateUI("Animated");
        anim = go->AddComponent<Animation>();
        anim->playAutomatically = false;
    }
    // x goes 0 -> 100 over one second.
    std::shared_ptr<AnimationClip> Slide(const std::string& name, WrapMode mode) {
        auto clip = AnimationClip::Create(name);
        clip->wrapMode = mode;
        clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 100));
        anim->AddClip(clip);
        return clip;
    }
    float x() const { return go->transform()->localPosition().x; }

    GameObject* go = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
    anim->clip = Slide("slide", WrapMode::Once);
    anim->playAutomatically = true;
    Step();
    EXPECT_TRUE(anim->IsPlaying("slide"));
    StepSeconds(0.5);
    EXPECT_NEAR(x(), 50, 2);
}

struct WrapCase {
    WrapMode mode;
    double seconds;
    float expectedX;
    bool stillPlaying;
};

TEST_F(AnimationTest, WrapModesPastTheEnd) {
    const WrapCase cases[] = {
        {WrapMode::Once, 1.5, 100, false},
        {WrapMode::Loop, 1.25, 25, true},
        {WrapMode::PingPong, 1.25, 75, true},
        {WrapMode::ClampForever, 2.0, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each pass registers a new clip under the same name, so Play has to pick the latest one
        // for the pass's wrap mode to apply.
        auto clip = Slide("slide", c.mode);
        ASSERT_TRUE(anim->Play("slide"));
        // At 1.25 s a loop is 0.25 into its second run, so x = 25, while ping-pong is on its way
        // back at 0.75, so x = 75. The tolerance of 2 equals 0.02 s of clip time, which leaves
        // room for frame rounding.
        StepSeconds(c.seconds);
        EXPECT_NEAR(x(), c.expectedX, 2);
        EXPECT_EQ(anim->isPlaying(), c.stillPlaying);
        anim->Stop();
    }
}

TEST_F(AnimationTest, OnceClipEndsOnItsLastPoseAndReportsIt) {
    Slide("slide", WrapMode::Once);
    std::vector<std::string> ended;
    anim->onClipEnded.AddListener([&](const std::string& n) { ended.push_back(n); });
    anim->Play("slide");
    EXPECT_EQ(x(), 0) << "Play samples the first frame at once";
    StepSeconds(0.9);
    EXPECT_TRUE(ended.empty());
    StepSeconds(0.2);
    // The total of 1.1 s overshoots the end, yet the pose must be exactly the last key's, so the
    // comparison has no tolerance.
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(ended, std::vector<std::string>{"slide"});
    EXPECT_FALSE(anim->IsPlaying("slide"));
}

TEST_F(AnimationTest, StopFreezesThePoseAndPlayRestarts) {
    Slide("slide", WrapMode::Loop);
    anim->Play("slide");
    StepSeconds(0.5);
    anim->Stop("slide");
    float frozen = x();
    StepSeconds(0.3);
    EXPECT_EQ(x(), frozen);
    EXPECT_FALSE(anim->isPlaying());

    anim->Play("slide");
    EXPECT_EQ(x(), 0) << "a stopped clip restarts from its beginning";
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirstAndReplayKeepsTime) {
    Slide("a", WrapMode::Loop);
    auto b = AnimationClip::Create("b");
    b->SetCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    anim->AddClip(b);

    anim->Play("a");
    StepSeconds(0.5);
    anim->Play("a");
    EXPECT_NEAR(x(), 50, 2) << "playing a clip that plays does not rewind it";

    anim->Play("b");
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_TRUE(anim->IsPlaying("b"));
    StepSeconds(0.5);
    EXPECT_NEAR(go->transform()->localScale().y, 2, 0.05f);
    EXPECT_NEAR(x(), 50, 2) << "the stopped clip no longer drives x";
}

TEST_F(AnimationTest, DrivesChildColourRotationAndScaleByPath) {
    auto* icon = GameObject::CreateUI("Icon", go->transform());
    auto* glow = GameObject::CreateUI("Glow", icon->transform());
    auto* image = glow->AddComponent<Image>();
    auto clip = AnimationClip::Create("pulse");
    clip->SetCurve("Icon/Glow", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    ASSERT_TRUE(clip->SetCurve("Icon", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90)));
    ASSERT_TRUE(clip->SetCurve("Icon", "localScale.x", AnimationCurve::Linear(0, 1, 1, 2)));
    EXPECT_FALSE(clip->SetCurve("Icon", "nonsense.q", AnimationCurve::Linear(0, 1, 1, 2)));
    // This path names a child that does not exist; the rest of the clip must still play.
    clip->SetCurve("Missing/Child", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 5));
    anim->AddClip(clip);

    anim->Play("pulse");
    StepSeconds(0.5);
    EXPECT_NEAR(image->color().a, 0.5f, 0.02f);
    EXPECT_NEAR(icon->transform()->localRotationZ(), 45, 1.5f);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.5f, 0.02f);
    EXPECT_EQ(image->color().r, 1) << "other channels are left alone";
}

TEST_F(AnimationTest, FollowsScaledTime) {
    Slide("slide", WrapMode::Once);
    Time::SetTimeScale(0.5f);
    anim->Play("slide");
    StepSeconds(1.0);
    EXPECT_NEAR(x(), 50, 2);
    // The scale is static state that outlives this test's objects, so it is put back for whatever
    // runs next.
    Time::SetTimeScale(1);
}

TEST_F(AnimationTest, UnknownClipIsRefused) {
    test::LogCapture log;
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_FALSE(anim->Play()) << "no default clip";
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace

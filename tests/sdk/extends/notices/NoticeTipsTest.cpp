/*
 * Checks the marquee strip in two ways: the geometry and interval rules as plain functions, and
 * the running strip by stepping time and reading the x of its text. A pass starts at half the
 * text's width plus 320, ends at the negative of that and moves 100 units a second, and the
 * expected positions below follow from this. A loop starts through Init, or through the shared
 * model when the strip is enabled or the startup hook delivers a marquee. The model outlives a
 * strip, so a test that rebuilds the strip clears the model first.
 */
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/config/QzEnterSdkConfig.h"
#include "sdk/core/startup/StartupHooks.h"
#include "sdk/extends/notices/QzNoticeTips.h"
#include "sdk/extends/notices/QzNoticeTipsModel.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

// The marquee strip on a screen of its own, stepped frame by frame.
class NoticeTipsTest : public ExtendsTest {
protected:
    NoticeTipsTest() {
        screen = engine::GameObject::CreateUI("Screen");
        QzSDK::QzViewLayout::PageCanvas(*screen);
        strip = QzNoticeTips::Build(screen, {0, -120});
        Step();
    }

    float X() const { return strip->text->transform()->localPosition().x; }
    bool Background() const { return strip->backgroundShown(); }
    // Depends on the text set last, so the tests read it after Init.
    float Width() const { return strip->text->preferredWidth(); }

    engine::GameObject* screen = nullptr;
    QzNoticeTips* strip = nullptr;
};

TEST(NoticeTipsGeometryTest, APassCrossesTheStripAtOneHundredUnitsASecond) {
    struct Case {
        float width, from, to, seconds;
    };
    // For width 200 the start is 200 / 2 + 320 = 420, the way to -420 is 840 units, and at 100 a
    // second that takes 8.4 s. A text of width 0 still has 640 units to cross.
    const Case cases[] = {{200, 420, -420, 8.4f}, {0, 320, -320, 6.4f}, {1000, 820, -820, 16.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto pass = QzNoticeTips::PassFor(c.width);
        EXPECT_FLOAT_EQ(pass.from.x, c.from);
        EXPECT_FLOAT_EQ(pass.to.x, c.to);
        EXPECT_FLOAT_EQ(pass.from.y, 0);
        EXPECT_FLOAT_EQ(pass.seconds, c.seconds);
    }
}

// The configuration's 64-bit interval is kept positive and within 32 bits before it is cut, so
// no value turns into a pass every frame or a wrapped small one.
TEST(NoticeTipsGeometryTest, IntervalsArePositiveAndClampedBeforeTheCut) {
    // Held in 64 bits so that kMax + 1 below is 2147483648 and does not overflow.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int64_t interval;
        int32_t kept;
    };
    const Case cases[] = {
        {30, 30}, {1, 1}, {0, 0}, {-1, 0}, {kMax, int32_t(kMax)}, {kMax + 1, int32_t(kMax)},
        {(int64_t(1) << 32) + 5, int32_t(kMax)},  // cut alone: 5
        {-(int64_t(1) << 32) + 5, 0},               // cut alone: 5
        {int64_t(1) << 31, int32_t(kMax)},         // cut alone: negative
        {std::numeric_limits<int64_t>::min(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        EXPECT_EQ(QzNoticeTipsModel::CutInterval(c.interval), c.kept);
    }
}

TEST_F(NoticeTipsTest, PassesRestartEveryIntervalFromTheStartOfTheLast) {
    strip->Init("Welcome to Ball Pop!", 5);
    float w = Width();
    // A width over 100 makes the pass longer than 7.4 s, so the 5 s interval is sure to cut it
    // short.
    ASSERT_GT(w, 100);
    EXPECT_FLOAT_EQ(strip->formPos.x, w / 2 + 320);
    EXPECT_FLOAT_EQ(strip->toPos.x, -(w / 2 + 320));
    Step();
    EXPECT_NEAR(X(), w / 2 + 320, 2);
    EXPECT_TRUE(Background());
    StepSeconds(2.5);
    // 2.5 s at 100 units a second is 250 units. The tolerance of 3 allows for the extra frames
    // stepped, about 0.03 s of movement.
    EXPECT_NEAR(X(), w / 2 + 320 - 250, 3);
    // The pass takes longer than the interval: the next starts over before it ends.
    StepSeconds(2.5);
    EXPECT_NEAR(X(), w / 2 + 320, 4);
    EXPECT_TRUE(Background());
    // The 20 s that follow hold four restarts, so a tween left behind by each would raise this
    // count by four.
    int tweens = engine::tween::DOTween::TotalActiveTweens();
    StepSeconds(20);
    // Each pass ends the movement of the last instead of leaving it paused.
    EXPECT_EQ(engine::tween::DOTween::TotalActiveTweens(), tweens);
    EXPECT_TRUE(Background());
}

TEST_F(NoticeTipsTest, ALongIntervalLetsThePassEndAndHidesTheBackground) {
    strip->Init("Welcome to Ball Pop!", 30);
    // A text 300 wide passes in 9.4 s, well inside the 30 s interval. The 0.1 s added below
    // carries the strip just past the end of its pass.
    float seconds = QzNoticeTips::PassFor(Width()).seconds;
    StepSeconds(seconds + 0.1);
    EXPECT_NEAR(X(), -(Width() / 2 + 320), 2);
    EXPECT_FALSE(Background());
    // Completes the 30 s counted from the start of the first pass, not from its end.
    StepSeconds(30 - seconds - 0.1);
    EXPECT_TRUE(Background());
    EXPECT_NEAR(X(), Width() / 2 + 320, 4);
}

TEST_F(NoticeTipsTest, NoMarqueeWithoutATextOrAPositiveInterval) {
    struct Case {
        const char* content;
        int32_t interval;
    };
    const Case cases[] = {{"Welcome", 0}, {"Welcome", -5}, {"", 5}, {"Welcome", std::numeric_limits<int32_t>::min()}};
    // The cases share one strip, and each refused Init must leave the text where it stood, not
    // move it to a starting point.
    float idle = X();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " / " + std::to_string(c.interval));
        strip->Init(c.content, c.interval);
        StepSeconds(1);
        EXPECT_FALSE(strip->running());
        EXPECT_FALSE(Background());
        EXPECT_FLOAT_EQ(X(), idle);
    }
}

TEST_F(NoticeTipsTest, ASecondInitReplacesTheLoop) {
    strip->Init("First notice", 5);
    StepSeconds(2);
    strip->Init("A second, longer notice", 5);
    float w = Width();
    Step();
    EXPECT_EQ(strip->text->text(), "A second, longer notice");
    EXPECT_NEAR(X(), w / 2 + 320, 2);
    // Where the first loop would have restarted (5 s after it began) the text keeps moving.
    StepSeconds(3.5);
    // This is 5.5 s after the first Init. A first loop still alive would have restarted at 5 s and
    // left the text only about 50 units along instead of 350.
    EXPECT_NEAR(X(), w / 2 + 320 - 350, 4);
    StepSeconds(1.5);
    EXPECT_NEAR(X(), w / 2 + 320, 4);
}

TEST_F(NoticeTipsTest, DisablingStopsThePassAndEnablingStartsAFreshLoop) {
    // Enabling the strip takes its text and interval from the shared model. The strip was already
    // enabled when the fixture built it, so it is switched off and on to read these values.
    QzNoticeTipsModel::Instance().content = "Welcome to Ball Pop!";
    QzNoticeTipsModel::Instance().interval = 30;
    strip->gameObject()->SetActive(false);
    strip->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(strip->running());
    StepSeconds(2);
    float x = X();
    strip->gameObject()->SetActive(false);
    // The movement has to be gone, not merely paused, and the text stays at the x it had reached.
    EXPECT_FALSE(engine::tween::DOTween::IsTweening(strip->text->transform()));
    StepSeconds(2);
    EXPECT_FLOAT_EQ(X(), x);
    strip->gameObject()->SetActive(true);
    Step();
    // Enabling starts from the right edge again, although the last pass had been stopped partway.
    EXPECT_NEAR(X(), Width() / 2 + 320, 2);
}

// The configuration's marquee reaches the strip on screen only with the announcement switch on.
TEST_F(NoticeTipsTest, TheConfigurationsMarqueeFollowsTheAnnouncementSwitch) {
    struct Case {
        int announce;
        bool shown;
    };
    // The value 2 shows that the switch is compared with 1; being other than 0 is not enough.
    for (const auto& c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.announce);
        LogIn(0);
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.announce = c.announce;
        // Without a cleared model the strip built for the next case would start at once with the
        // marquee of the case before.
        QzNoticeTipsModel::Instance() = QzNoticeTipsModel{};
        engine::Destroy(strip->gameObject());
        strip = QzNoticeTips::Build(screen, {0, -120});
        Step();
        EXPECT_FALSE(strip->running());
        QzSDK::StartupHooks::Get().noticeMarquee(QzSDK::QzAnnounceMarqueeConfig{"Welcome to Ball Pop!", 30});
        Step();
        EXPECT_EQ(strip->running(), c.shown);
        // With the switch off the hook leaves the model alone, so enabling a strip later starts
        // nothing either.
        EXPECT_EQ(QzNoticeTipsModel::Instance().interval, c.shown ? 30 : 0);
    }
}

TEST_F(NoticeTipsTest, ScreenshotOfTheMarqueeMidPass) {
    engine::test::ScreenFrame frame{*world};
    // First among the siblings, so the sky is drawn behind the strip.
    QzSDK::QzViewLayout::Cover(screen, "Sky", engine::Color::FromRGB(0x4FA3E0), false)->transform()->SetSiblingIndex(0);
    strip->Init("Welcome to Ball Pop! Pop three balls or more to win coins.", 30);
    // After 4 s the left edge of the text has moved 400 units, from 320 to -80, so the text fills
    // the strip from just left of its middle.
    StepSeconds(4);
    frame.Capture("notice_marquee.png");
    // The strip's dark band at the top, with light text in it.
    int y = 120 / 2;
    // Row 60 stands for 120 units, two units to a pixel. Column 140 is near the strip's left end,
    // which the text has not reached yet, so the bare band shows there.
    EXPECT_LT(engine::test::ScreenFrame::Luma(frame.At(140, y)), 0.45f);
    EXPECT_GT(frame.BrightIn(y - 10, y + 10, 110, 430, 0.85f), 30) << "the moving text";
    // Nothing of it outside the strip.
    EXPECT_EQ(frame.BrightIn(y - 10, y + 10, 0, 100, 0.9f), 0);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test

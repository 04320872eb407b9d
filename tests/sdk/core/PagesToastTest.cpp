#include <gmock/gmock.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzAdLoadView.h"
#include "sdk/core/pages/QzToastView.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

constexpr float kDt = 0.1f;

class PagesToastTest : public PagesTest {
protected:
    QzToastView* Toast() { return QzToastView::Instance(); }
    float Alpha() { return Toast()->canvasGroup->alpha(); }
    float Height() { return Toast()->toast->anchoredPosition().y; }
    std::string Shown() { return Toast()->contentText->text(); }
    void Wait(double seconds) { StepSeconds(seconds, kDt); }
};

TEST_F(PagesToastTest, AToastRisesStaysAndFades) {
    const float rest = QzToastView::kRestHeight;
    QzToastView::Show("Coins added", false, 2);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
    EXPECT_EQ(Shown(), "Coins added");
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Height(), rest - 30);
    Wait(0.1);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 1);
    EXPECT_GT(Height(), rest - 30);
    Wait(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Height(), rest);
    Wait(1.6);  // 1.9 s in: still resting
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Toast()->phase(), QzToastView::Phase::Stay);
    Wait(0.2);  // leaving
    EXPECT_LT(Alpha(), 1);
    EXPECT_GT(Height(), rest);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Height(), rest + 30);
    EXPECT_FALSE(Toast()->running);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast)) << "the page stays open, transparent";

    // The next toast starts over from below its resting place, here mirrored.
    QzToastView::Show("Again", true, 2);
    EXPECT_FLOAT_EQ(Height(), -rest - 30);
    Wait(0.4);
    EXPECT_FLOAT_EQ(Height(), -rest);
    Wait(2);
    EXPECT_FLOAT_EQ(Height(), -rest + 30);
}

TEST_F(PagesToastTest, AReplacementShowsAtOnceAndGetsItsFullTime) {
    struct Case {
        const char* name;
        double replaceAt;  // seconds after the first toast
    };
    for (auto c : {Case{"while resting", 1.0}, Case{"while leaving", 2.1}, Case{"while arriving", 0.1}}) {
        SCOPED_TRACE(c.name);
        QzToastView::Show("first", false, 2);
        Wait(c.replaceAt);
        QzToastView::Show("second", false, 2);
        EXPECT_EQ(Shown(), "second");
        Wait(0.3);
        EXPECT_FLOAT_EQ(Alpha(), 1) << "back in place, not flashing out";
        Wait(1.5);  // 1.8 s after the replacement
        EXPECT_FLOAT_EQ(Alpha(), 1);
        EXPECT_FLOAT_EQ(Height(), QzToastView::kRestHeight);
        Wait(0.6);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        EXPECT_FALSE(Toast()->running);
    }
}

TEST_F(PagesToastTest, FixedToastsShowTheirTextsForTheirTimes) {
    struct Case {
        void (*show)();
        const char* key;
        double seconds;
    };
    const std::vector<Case> cases = {
        {QzToastView::ShowLimitTips, QzToastView::kLimitTipsKey, 2},
        {QzToastView::ShowWithdrawLimit, QzToastView::kWithdrawLimitKey, 5},
        {QzToastView::ShowWithdrawTotalLimit, QzToastView::kWithdrawTotalLimitKey, 5},
        {QzToastView::ShowEmailFail, QzToastView::kEmailFailKey, 2},
        {QzToastView::ShowWithdrawSuccess, QzToastView::kWithdrawSuccessKey, 5},
        {QzToastView::ShowBindLimit, QzToastView::kBindLimitKey, 5},
        {QzToastView::ShowWithdrawFailed, QzToastView::kWithdrawFailedKey, 2},
        {QzToastView::ShowNetworkError, QzToastView::kNetworkErrorKey, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.show();
        std::string text = LanguageManager::Ins().GetTextByKey(c.key);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(Shown(), text);
        Wait(c.seconds - 0.1);
        EXPECT_FLOAT_EQ(Alpha(), 1);
        Wait(0.5);
        EXPECT_FALSE(Toast()->running);
    }
}

TEST_F(PagesToastTest, TheToastPageLetsTapsThroughAndNeverTouchesTheBanner) {
    QzToastView::Show("Hello", false, 2);
    Wait(0.5);
    auto hits = engine::ui::EventSystem::Raycast(engine::test::ScreenCenterOf(Toast()->toast->gameObject()));
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Calls("HideBanner"), 0u);
}

TEST_F(PagesToastTest, WithoutAToastPageTheTextIsDropped) {
    SDKResConfig::SetInstance(SDKResConfig{});
    engine::test::LogCapture log;
    QzToastView::Show("lost", false, 2);
    EXPECT_EQ(Toast(), nullptr);
    EXPECT_TRUE(log.Contains("dropped: lost"));
}

class PagesAdLoadTest : public PagesTest {
protected:
    QzAdLoadView* Page() { return SDKUIManager::Instance().GetView(SceneType::AdLoad)->GetComponent<QzAdLoadView>(); }
    std::string Shown() { return Page()->text->text(); }
    std::string Base() { return LanguageManager::Ins().GetTextByKey(QzAdLoadView::kTextKey); }
};

TEST_F(PagesAdLoadTest, DotsStepEveryHalfSecondAndTheCountDownWraps) {
    SDKUIManager::Instance().ShowView(SceneType::AdLoad, nullptr);
    EXPECT_EQ(Shown(), Base());
    struct Step {
        double at;
        std::string text;
    };
    const std::vector<Step> steps = {
        {0.5, Base() + ".  14.5s"},  {1.0, Base() + "..  14.0s"}, {1.5, Base() + "...  13.5s"},
        {2.0, Base() + "  13.0s"},   {2.5, Base() + ".  12.5s"},  {15.0, Base() + "..  0.0s"},
        {15.5, Base() + "...  15.0s"},
    };
    double now = 0;
    for (const auto& s : steps) {
        StepSeconds(s.at - now, 0.25f);
        now = s.at;
        EXPECT_EQ(Shown(), s.text) << "at " << s.at;
    }
}

TEST_F(PagesAdLoadTest, ShowingAgainRestartsTheCountDownButKeepsTheDots) {
    auto& ui = SDKUIManager::Instance();
    ui.ShowView(SceneType::AdLoad, nullptr);
    StepSeconds(1.0, 0.25f);
    EXPECT_EQ(Shown(), Base() + "..  14.0s");
    ui.HideView(SceneType::AdLoad);
    StepSeconds(3.0, 0.25f);  // hidden: nothing steps
    ui.ShowView(SceneType::AdLoad, nullptr);
    EXPECT_EQ(Shown(), Base());
    StepSeconds(0.5, 0.25f);
    EXPECT_EQ(Shown(), Base() + "...  14.5s");
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test

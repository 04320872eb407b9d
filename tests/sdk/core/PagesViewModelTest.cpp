/*
 * Drives a small feature model through gating, page opening, callbacks, reports and the daily
 * count, with the clock stepped by hand. The gate looks at the daily cap first, then at the
 * first-appearance count, then at the lock count and the interval since the page was last shown; a
 * request goes on to open a page when the gate agrees. The table tests build a new model per row
 * because those counters live in the model, while the daily count lives in preferences and
 * outlasts it.
 */
#include <gmock/gmock.h>

#include "sdk/core/pages/QzToastView.h"
#include "engine/core/Prefs.h"
#include "sdk/core/startup/SceneLevelCounter.h"
#include "sdk/core/pages/ViewModel.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using ::testing::ElementsAre;

// A feature model as the reward features write theirs; its type is chosen per test.
class TestModel : public ViewModel<TestModel> {
public:
    TestModel() { sceneType = SceneType::PopupBox; }
    // The callbacks are stored before the opening attempt because that attempt can settle the
    // request at once: the flow test reads its counts with no frame stepped in between.
    void ReqStar(Callback success, Callback fail) override {
        SetReqCallBack(std::move(success), std::move(fail));
        OpenIfDue();
    }
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> l) override { listener = std::move(l); }
    bool ShowsLimitTipsAtCap() const override { return loading; }
    bool loading = false;
};

// A levelMaxPerDay of -1 means no daily cap and interstitial counts of 0 mean no interstitials, so
// most gating cases need just the first three numbers.
QzGameSceneConfig Rules(int firstTimes, int lockTimes, int lockInterval, int levelMaxPerDay = -1,
                        int firstInterstitial = 0, int screenInterstitial = 0) {
    QzGameSceneConfig c;
    c.firstTimes = firstTimes;
    c.lockTimes = lockTimes;
    c.lockInterval = lockInterval;
    c.levelMaxPerDay = levelMaxPerDay;
    c.firstInterstitial = firstInterstitial;
    c.screenInterstitial = screenInterstitial;
    return c;
}

class PagesViewModelTest : public PagesTest {
protected:
    TestModel& model = TestModel::Instance();
};

// With Rules(2, 2, 30) call 1 is too early and call 2 opens. Calls 3 and 4 bring the lock count to
// 2, but 6 s have passed since the page was shown, so call 5 at 37 s is the first to meet both
// conditions. Under Rules(1, 3, 0) a pass sets the lock count back, so the call after it is
// refused.
TEST_F(PagesViewModelTest, GatingFollowsFirstAppearanceLockCountIntervalAndCap) {
    // One call per step: seconds passed since the previous call, whether the feature was then
    // used (its page shown, restarting the interval), and the expected answer.
    struct Call {
        double after;
        bool expected;
        bool used = false;
    };
    struct Case {
        const char* name;
        std::optional<QzGameSceneConfig> rules;
        int usedToday;
        std::vector<Call> calls;
    };
    // The interval must be exceeded, not just met: in the "exactly the interval" row a call at 30
    // s is refused and one at 30.25 s passes.
    const std::vector<Case> cases = {
        {"no rules: always", std::nullopt, 99, {{0, true}, {0, true}, {0, true}}},
        {"first 2, lock 2, 30 s",
         Rules(2, 2, 30),
         0,
         {{0, false}, {0, true, true}, {1, false}, {5, false}, {31, true}}},
        {"interval not yet passed keeps counting",
         Rules(2, 2, 30),
         0,
         {{0, false}, {0, true, true}, {0, false}, {10, false}, {10, false}, {11, true}}},
        {"exactly the interval is refused", Rules(0, 0, 30), 0, {{0, true, true}, {30, false}, {0.25, true}}},
        {"first appearance skips the lock count", Rules(1, 5, 30), 0, {{0, true, true}, {0, false}}},
        {"no lock: every call after any time", Rules(0, 0, 0), 0, {{0, true}, {0.25, true, true}, {0.25, true}}},
        {"never used counts as long ago", Rules(0, 0, 100000), 0, {{0, true}, {0, true}}},
        {"lock count after first appearance",
         Rules(1, 3, 0),
         0,
         {{0, true, true}, {1, false}, {1, false}, {1, true}, {1, false}}},
        {"daily cap 0 refuses all", Rules(1, 0, 0, 0), 0, {{0, false}, {0, false}}},
        {"daily cap reached", Rules(0, 0, 0, 3), 3, {{1, false}}},
        {"below the cap", Rules(0, 0, 0, 3), 2, {{1, true}}},
        {"cap -1 never refuses", Rules(0, 0, 0, -1), 1000, {{1, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel m;
        m.SceneConfig = c.rules;
        // Set in every case, because a new model would otherwise read the count that the previous
        // case left in preferences.
        m.SetCurrentLevel(c.usedToday);
        for (size_t i = 0; i < c.calls.size(); ++i) {
            // 0.25 has an exact binary value, so the frames can add up to exactly 30 s and the
            // boundary row does not hang on rounding.
            if (c.calls[i].after > 0) StepSeconds(c.calls[i].after, 0.25f);
            EXPECT_EQ(m.IsTimeToShow(), c.calls[i].expected) << "call " << i + 1;
            if (c.calls[i].used) m.MarkShown();
        }
    }
}

// The cap is checked before the counters move. At 1 use of 1 the refusal leaves both at 0; with
// the use taken back, the call is refused as the first of two first-appearance calls, and this
// time it is counted.
TEST_F(PagesViewModelTest, ACapRefusalLeavesTheCountersAlone) {
    model.SceneConfig = Rules(2, 2, 30, 1);
    model.SetCurrentLevel(1);
    EXPECT_FALSE(model.IsTimeToShow());
    EXPECT_EQ(model.firstOpenTimes(), 0);
    EXPECT_EQ(model.openTimes(), 0);
    EXPECT_TRUE(model.IsUpLimit());
    model.SetCurrentLevel(0);
    EXPECT_FALSE(model.IsUpLimit());
    EXPECT_FALSE(model.IsTimeToShow());
    EXPECT_EQ(model.openTimes(), 1);
}

TEST_F(PagesViewModelTest, InterstitialsFollowTheirCadence) {
    struct Case {
        const char* name;
        std::optional<QzGameSceneConfig> rules;
        std::vector<bool> closes;
    };
    // firstInterstitial is the close that shows the first one, screenInterstitial the gap after
    // it: 1 and 3 give closes 1, 4 and 7, while 0 and 2 give 2 and 4. With a gap of 0 nothing
    // follows the first.
    const std::vector<Case> cases = {
        {"first, then every third", Rules(0, 0, 0, -1, 1, 3), {true, false, false, true, false, false, true}},
        {"every second", Rules(0, 0, 0, -1, 0, 2), {false, true, false, true}},
        {"only the third close", Rules(0, 0, 0, -1, 3, 0), {false, false, true, false, false, false}},
        {"both 0: never", Rules(0, 0, 0, -1, 0, 0), {false, false, false}},
        {"no rules: never", std::nullopt, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel m;
        m.SceneConfig = c.rules;
        for (size_t i = 0; i < c.closes.size(); ++i) EXPECT_EQ(m.IsShowInterstitialAd(), c.closes[i]) << "close " << i + 1;
        if (!c.rules) {
            EXPECT_EQ(m.firstSceneCloseTime(), 0);
        }
    }
}

TEST_F(PagesViewModelTest, ShowViewAtTheCapRefusesTheBoxesAudiblyAndOpensTheRest) {
    struct Case {
        SceneType type;
        bool loading;
        bool opens;
        bool toast;
    };
    const std::vector<Case> cases = {
        {SceneType::FloatBox, false, false, false},  {SceneType::BubbleBox, false, false, false},
        {SceneType::OfflineBox, false, false, false}, {SceneType::PopupBox, false, false, false},
        {SceneType::PopupBox, true, false, true},     {SceneType::Slot, false, true, false},
        {SceneType::ScratchCard, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SceneTypeName(c.type)) + (c.loading ? " loading" : ""));
        journal.clear();
        TestModel m;
        m.sceneType = c.type;
        m.loading = c.loading;
        m.SceneConfig = Rules(0, 0, 0, 2);
        m.SetCurrentLevel(2);
        m.listener = Listener("l");
        // Reports pile up over the cases, unlike the journal, so the check below compares the
        // growth.
        size_t reportsBefore = Reports(ViewModelBase::kPageShowEvent).size();
        EXPECT_EQ(m.ShowView(), c.opens);
        EXPECT_EQ(m.ViewIsShow(SceneType::None), c.opens);
        EXPECT_EQ(Reports(ViewModelBase::kPageShowEvent).size() - reportsBefore, c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_THAT(journal, ElementsAre("l.show", "l.open"));
        } else {
            EXPECT_THAT(journal, ElementsAre("l.fail:"));
        }
        auto* toast = QzToastView::Instance();
        EXPECT_EQ(toast && toast->running, c.toast);
        m.DestroyView();
        StepSeconds(3, 0.25f);  // any toast has left
    }
}

TEST_F(PagesViewModelTest, TheRequestFlowSucceedsOnlyWhenThePageOpens) {
    int ok = 0, ko = 0;
    model.sceneType = SceneType::FloatBox;
    model.SceneConfig = Rules(1, 0, 0, 5);
    model.listener = Listener("l");
    model.ReqStar([&] { ++ok; }, [&] { ++ko; });
    EXPECT_EQ(ok, 1);
    // The page open here belongs to a FloatBox, yet asking about Slot gives true: the type passed
    // in does not narrow the answer.
    EXPECT_TRUE(model.ViewIsShow(SceneType::Slot));
    model.DestroyView();

    // Gated in, but the page cannot open: the flow fails and the listener hears why.
    SDKResConfig::SetInstance(SDKResConfig{});
    journal.clear();
    // Both lock values are 0 and the cap of 5 is not reached, so the gate passes and the failure
    // comes from the empty resource configuration.
    model.ReqStar([&] { ++ok; }, [&] { ++ko; });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ko, 1);
    EXPECT_THAT(journal, ElementsAre(std::string("l.fail:") + SDKUIManager::kMissingConfig));

    // At the cap the gating itself refuses.
    model.SetCurrentLevel(5);
    model.ReqStar([&] { ++ok; }, [&] { ++ko; });
    EXPECT_EQ(ko, 2);
}

TEST_F(PagesViewModelTest, ReportsCarryTheSceneStatusAndSignDay) {
    model.sceneType = SceneType::Slot;
    model.SceneConfig = Rules(0, 0, 0, 1);
    model.ReportEvent_spinClick();
    model.SetCurrentLevel(1);
    model.ReportEvent_spinClick();
    auto spins = Reports(ViewModelBase::kSpinClickEvent);
    ASSERT_EQ(spins.size(), 2u);
    // Status is "2" while the daily count is below the cap of 1 and "3" once it equals the cap.
    EXPECT_EQ(spins[0], (nlohmann::json{{"scene", "slot"}, {"status", "2"}, {"sign_day", ""}}));
    EXPECT_EQ(spins[1]["status"], "3");
    EXPECT_EQ(model.GetReqParam(), R"({"gameCode":"Slot"})");
}

TEST_F(PagesViewModelTest, TheDailyCountLivesInPreferencesPerFeature) {
    model.sceneType = SceneType::Slot;
    model.SetCurrentLevel(4);
    EXPECT_EQ(engine::Prefs::GetInt(SceneLevelCounter::Key("Slot")), 4);
    model.sceneType = SceneType::PopupBox;
    // The preference key follows the current scene type, so the same model now reads another
    // entry, still at 0.
    EXPECT_EQ(model.currentLevel(), 0);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test

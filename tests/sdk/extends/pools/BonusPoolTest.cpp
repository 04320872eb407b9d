/*
 * Tests the bonus pool from its arithmetic up to its page. One plain test checks the withdrawal
 * rule, the cash conversion and the countdown text; the rest share a fixture that logs a device in
 * to a local reward server and builds a bare screen. A typical test sets the switches, then the
 * server's record, then makes the entrance, and steps frames until the reply has reached `_info`.
 * The record is a shared pointer, so the entrance, the page and the score data can hold one
 * object, and a change made through one is seen by the others. Switches must be set before the
 * entrance is built, because building it already decides what is shown.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/DateTime.h"
#include "foundation/EventCenter.h"
#include "foundation/GameEvents.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/extends/pools/PoolsFeature.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/pools/QzBonusPoolRuleView.h"
#include "sdk/extends/pools/QzBonusPoolView.h"
#include "sdk/core/pages/QzToastView.h"
#include "foundation/LanguageManager.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Info = QzBonusPoolModel::Info;
using QzSDK::DoubleExtensions;
using QzSDK::TimeMgr;

// Builds a local record without asking the server. The defaults make cash equal to the bonus (rate
// 1) with a least amount of 0.3, so Record(0, 0.5) can be withdrawn and Record(0.2, 0.1) cannot.
Info Record(double todayBonus, double yesterdayBonus, int32_t take = 0, int32_t rate = 1, double minAmount = 0.3) {
    auto info = std::make_shared<QzAdRebateCoinInfo>();
    info->coin = 100;
    info->todayBonus = todayBonus;
    info->yesterdayBonus = yesterdayBonus;
    info->take = take;
    info->rate = rate;
    info->minAmount = minAmount;
    return info;
}

// Expected texts go through the SDK's own formatter, so the checks pin which value is shown and
// not how a number is written.
std::string Cash(double v) { return DoubleExtensions::ToCurrencyString(v, true); }

TEST(BonusPoolRuleTest, WithdrawableAndCash) {
    struct Case {
        const char* what;
        double yesterday;
        int32_t take, rate;
        double minAmount;
        bool withdrawable;
        double cash;
    };
    // Cash is yesterday's bonus divided by the rate: 30 / 100 = 0.3 meets a least of 0.3, while 29
    // / 100 = 0.29 does not. The last three rows have a least of 0 and still refuse, so cash of 0
    // is never enough by itself. A rate of 0 or below gives 0 cash instead of a division.
    const Case cases[] = {
        {"exactly the least", 30, 0, 100, 0.3, true, 0.3},
        {"above the least", 50, 0, 100, 0.3, true, 0.5},
        {"below the least", 29, 0, 100, 0.3, false, 0.29},
        {"taken", 50, 1, 100, 0.3, false, 0.5},
        {"no bonus", 0, 0, 100, 0, false, 0},
        {"rate 0: no cash", 50, 0, 0, 0, false, 0},
        {"negative rate: no cash", 50, 0, -5, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = Record(0, c.yesterday, c.take, c.rate, c.minAmount);
        EXPECT_EQ(QzBonusPoolModel::IsWithdrawable(*info), c.withdrawable);
        EXPECT_DOUBLE_EQ(QzBonusPoolModel::Cash(c.yesterday, c.rate), c.cash);
    }
    // 3725.9 s is 1 h, 2 min and 5.9 s; the fraction is dropped, not rounded up to 06. A negative
    // span shows as zero, so a countdown that overshoots its end prints no minus sign.
    EXPECT_EQ(QzBonusPoolEntrance::TimeSpanText(3725.9), "01:02:05");
    EXPECT_EQ(QzBonusPoolEntrance::TimeSpanText(-1), "00:00:00");
}

// The bonus pool as the player meets it, against the local reward server: the entrance on a
// screen, the page, the withdrawal (the card currency pays at once).
class BonusPoolTest : public ExtendsTest {
protected:
    // A failed login is reported with EXPECT because a fatal ASSERT returns from its function with
    // a value, which a constructor does not allow.
    BonusPoolTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("pool-page-device", "US");
        EXPECT_TRUE(login.ok);
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
    }
    // The local zone outlives the fixture, and one test sets it to Bangkok. Resetting it in the
    // destructor also covers a test that a fatal assertion ends early.
    ~BonusPoolTest() override { DateTime::SetLocalZone(""); }

    // Logs in and then writes both switches into the resulting login info, so they have to be set
    // again after any other login. The ad header comes from the reward server's own login, which
    // ties later requests to the user that ServerRecord configures.
    void Switches(int balance, int bonusPool) {
        LogIn(0, {});
        auto& map = QzSDK::FrameConst::loginInfo->configDto.gameScenesMap;
        map.Balance = balance;
        map.bonus_pool = bonusPool;
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    // Sets these members of the bonus record for this test's user on the server. It has to run
    // before the request that should see them, since a record already fetched does not change.
    void ServerRecord(const nlohmann::json& members) {
        server.SetAdminForUser(login.userId, {{"bonusPool", members}});
    }

    // The entrance as a screen builds it: amount, countdown tab, then the component.
    QzBonusPoolEntrance* MakeEntrance() {
        auto node = engine::ui::UiNode(canvas).Child("BonusEntrance").Anchor({0.5f, 0.5f}).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        auto amount = node.Child("Amount").Size({108, 34}).Label("", 26, engine::Color(1, 1, 1, 1));
        auto tab = node.Child("Countdown").Size({136, 38});
        auto time = tab.Child("Time").Size({136, 38}).Label("", 24, engine::Color(1, 1, 1, 1));
        // The tab and the whole button start hidden, and the two texts are assigned before FlushUI
        // runs. A visible entrance is therefore the result of FlushUI's own check and not of how
        // the node was built.
        tab.Active(false);
        node.Active(false);
        auto* e = node.go()->AddComponent<QzBonusPoolEntrance>();
        e->bonusTxt = amount.Get<engine::ui::Text>();
        e->timeTex = time.Get<engine::ui::Text>();
        e->FlushUI();
        return e;
    }
    // Asks the tab, the parent of the time text, because the tab is what MakeEntrance hides; the
    // text itself stays active inside it.
    static bool CountdownShown(QzBonusPoolEntrance* e) {
        return e->timeTex->transform()->parent()->gameObject()->activeSelf();
    }
    // Looks the page up anew on each call and gives null while there is none or it is inactive.
    // Tests use it both to wait for the opening and to check the closing.
    QzBonusPoolView* Page() {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::BonusPool);
        return go && go->activeInHierarchy() ? go->GetComponent<QzBonusPoolView>() : nullptr;
    }
    // Counts exact matches among all reports made so far in the test, so a test that repeats an
    // action compares the counts before and after it.
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& r : Reports()) n += r == event;
        return n;
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    engine::GameObject* canvas = nullptr;
};

TEST_F(BonusPoolTest, TheEntranceFollowsTheBalanceSwitchAndTheGate) {
    struct Case {
        int balance, bonusPool;
        bool shown, clickable, reported;
    };
    // Seen across the rows, the button shows only when Balance is not 0 and bonus_pool is 1.
    // Clicking depends on Balance alone (1), and so does the report (1 or 2): with {1, 0} the
    // button stays hidden, yet it is clickable and its show event is still reported.
    const Case cases[] = {
        {0, 1, false, false, false}, {1, 1, true, true, true},   {2, 1, true, false, true},
        {3, 1, true, false, false},  {1, 0, false, true, true},  {2, 0, false, false, true},
        {0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Balance " + std::to_string(c.balance) + " bonus_pool " + std::to_string(c.bonusPool));
        Switches(c.balance, c.bonusPool);
        int before = Count("bonus_pool_entrance_show");
        auto* e = MakeEntrance();
        EXPECT_EQ(e->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(e->GetComponent<engine::ui::Button>()->interactable(), c.clickable);
        EXPECT_EQ(Count("bonus_pool_entrance_show") - before, c.reported ? 1 : 0);
        // The old entrance is destroyed and a step is run before the next case builds another one
        // under the same canvas.
        engine::Destroy(e->gameObject());
        Step();
    }
}

TEST_F(BonusPoolTest, TheEntranceCountsUpAndDownUntilSomethingCanBeWithdrawn) {
    Switches(1, 1);
    ServerRecord({{"todayBonus", 0.2}, {"yesterdayBonus", 0.1}, {"rate", 1}, {"minAmount", 0.3}});
    // The score data gets the same numbers as the server's record, so the first text, 0.2 + 0.1 =
    // 0.3, can be checked right away, before any frame has been stepped for the reply.
    UserScoreInfo::coinInfo() = Record(0.2, 0.1);
    auto* e = MakeEntrance();
    EXPECT_EQ(e->bonusTxt->text(), DoubleExtensions::ToCashString(0.3));
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    EXPECT_TRUE(CountdownShown(e)) << "0.1 is below the least: nothing to withdraw";
    EXPECT_GT(e->_updateTime, 0);
    EXPECT_LE(e->_updateTime, 86400);
    // An advert's bonus: shown at once, then counted up to from the previous value.
    UserScoreInfo::UpdateScore(100, 0.9);
    // The 0.9 replaces today's 0.2 and is not added to it: 0.9 + yesterday's 0.1 gives 1.0, where
    // adding would give 1.2.
    EXPECT_EQ(e->bonusTxt->text(), DoubleExtensions::ToCashString(1.0));
    Step();  // the count-up starts from the previous target
    StepSeconds(0.75);
    double shown = DoubleExtensions::ParseToDouble(e->bonusTxt->text().substr(1));  // after the "$"
    // After 0.75 s the number must be strictly between the old and the new total, which shows that
    // the count-up is still running; one more second is enough to finish it.
    EXPECT_GT(shown, 0.3);
    EXPECT_LT(shown, 1.0);
    StepSeconds(1.0);
    EXPECT_EQ(e->bonusTxt->text(), DoubleExtensions::ToCashString(1.0));
    // The countdown steps by 0.8 s.
    double left = e->_updateTime;
    // 1.7 s holds two whole steps of 0.8 s, so 1.6 s are gone. A countdown that moved on every
    // frame would have lost about 1.7 s and missed the narrow tolerance.
    StepSeconds(1.7);
    EXPECT_NEAR(left - e->_updateTime, 1.6, 1e-6);
    // A withdrawable record stops it.
    e->UpdateInfo(Record(0, 0.5));
    EXPECT_FALSE(CountdownShown(e));
    EXPECT_EQ(e->_updateTime, 0);
}

TEST_F(BonusPoolTest, TheCountdownEndsAtTheNextMidnightOfTheRecordsZone) {
    Switches(1, 1);
    DateTime::SetLocalZone("Asia/Bangkok");  // UTC+7
    struct Case {
        const char* what;
        int64_t now;  // server seconds
        int32_t isLocalZone;
        double left;
    };
    const int64_t utcMidnight = 1'767'225'600;  // 2026-01-01 00:00 UTC
    // The end is the next midnight strictly after now. 36000 s before UTC midnight leaves 36000 s;
    // the same instant is 21:00 in Bangkok and leaves 3 h. Exactly at the local midnight the
    // answer is a full day, 86400, and not 0, which would count as finished at once.
    const Case cases[] = {
        {"UTC, 10 h before midnight", utcMidnight - 36000, 0, 36000},
        {"UTC, just after midnight", utcMidnight + 1, 0, 86399},
        {"local: UTC 14:00 is 21:00 in Bangkok", utcMidnight - 36000, 1, 3 * 3600},
        {"local: UTC 17:00 is midnight in Bangkok", utcMidnight - 7 * 3600, 1, 86400},
    };
    auto* e = MakeEntrance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server time is set before UpdateInfo because the time left is worked out from it
        // there. No frame is stepped before the checks, so no 0.8 s tick has been taken off yet.
        TimeMgr::Instance().SyncTime(c.now);
        auto info = Record(0, 0);
        info->isLocalZone = c.isLocalZone;
        e->UpdateInfo(info);
        EXPECT_NEAR(e->_updateTime, c.left, 0.1);
        EXPECT_TRUE(CountdownShown(e));
    }
}

TEST_F(BonusPoolTest, TheAutomaticOpeningComesOnceADateAndTakesAFreshRecord) {
    Switches(1, 1);
    // The record's curTime equals the time synced by hand on the next line, so the date stays the
    // same whichever of the two sets the clock last.
    ServerRecord({{"todayBonus", 9}, {"yesterdayBonus", 0}, {"curTime", 1'767'225'600 + 3600}});
    TimeMgr::Instance().SyncTime(1'767'225'600 + 3600);  // 2026-01-01 01:00 UTC
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    ASSERT_EQ(Page(), nullptr) << "the first day on the device opens nothing";
    // The countdown ends: the page opens with the record fetched then, not yesterday's.
    e->_info = Record(1, 0);
    // Less than one 0.8 s step is left, so the next tick ends the countdown. The record put in by
    // hand has a todayBonus of 1 and the server's has 9, which tells the two apart on the page.
    e->_updateTime = 0.5;
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
    StepFrames(2);
    ASSERT_TRUE(Page()->_adRebateCoinInfo);
    EXPECT_EQ(Page()->_adRebateCoinInfo->todayBonus, 9);
    EXPECT_EQ(Count("bonus_pool_auto_pageshow"), 1);
    // The seconds are widened to 64 bits before the multiplication: 1,767,229,200 still fits a
    // 32-bit int, but a thousand times that does not.
    int64_t today = DateTime::FromUnixMs(int64_t(1'767'225'600 + 3600) * 1000).DayNumber();
    EXPECT_EQ(engine::Prefs::GetInt(QzBonusPoolEntrance::kAutoShowDayKey), today);
    engine::test::Tap(Page()->closeBtn->gameObject());
    StepFrames(2);
    // Again on the same date: nothing.
    e->AutoShow();
    StepFrames(2);
    EXPECT_EQ(Page(), nullptr);
    // The same day of the year one year earlier is another date: it opens.
    engine::Prefs::SetInt(QzBonusPoolEntrance::kAutoShowDayKey, static_cast<int>(today - 365));
    e->AutoShow();
    // 365 days before 2026-01-01 is 2025-01-01, day 1 of its year as well. A stored day of the
    // year would match and block the opening, so the key has to hold a running day number.
    StepFrames(2);
    EXPECT_NE(Page(), nullptr);
    EXPECT_EQ(Count("bonus_pool_auto_pageshow"), 2);
}

TEST_F(BonusPoolTest, ThePageShowsBothDaysAndAWithdrawalMarksTheSharedRecordTaken) {
    Switches(1, 1);
    // Yesterday's 50 at rate 100 is 0.50, exactly the least, so the withdrawal is offered.
    ServerRecord({{"todayBonus", 40}, {"yesterdayBonus", 50}, {"rate", 100}, {"minAmount", 0.5}});
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    EXPECT_FALSE(CountdownShown(e)) << "0.50 can be withdrawn";
    // The score data and the page are given the entrance's own record. The later checks on take
    // and on the heard bonus depend on all of them holding this one object.
    UserScoreInfo::coinInfo() = e->_info;
    QzBonusPoolModel::Instance().Show(e->_info, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
    StepFrames(2);
    QzBonusPoolView* page = Page();
    EXPECT_EQ(page->_adRebateCoinInfo, e->_info) << "one record, not a copy";
    // The "today" fields show what can be taken today, which is yesterday's bonus of 50; the
    // "tomorrow" fields show today's 40, which can be taken a day later.
    EXPECT_EQ(page->todayCoin->text(), Cash(50));
    EXPECT_EQ(page->todayAmount->text(), "$" + Cash(0.5));
    EXPECT_EQ(page->tomorrowCoin->text(), Cash(40));
    EXPECT_EQ(page->tomorrowAmount->text(), "$" + Cash(0.4));
    EXPECT_TRUE(page->withdrawBtn->gameObject()->activeSelf());

    std::vector<double> heard;
    UserScoreInfo::scoreListener().AddListener([&](double, double bonus) { heard.push_back(bonus); });
    engine::test::Tap(page->withdrawBtn->gameObject());
    // Waits on the entrance's record although the tap went to the page: the page marks the shared
    // record, and no second fetch is needed for the entrance to see it.
    ASSERT_TRUE(StepUntil([&] { return e->_info->take == 1; }));
    StepFrames(2);
    EXPECT_EQ(LastValues("bonus_pool_withdraw_click")[QzBonusPoolView::kCanWithdrawKey], QzBonusPoolView::kYes);
    EXPECT_EQ(UserScoreInfo::coinInfo(), e->_info);
    EXPECT_EQ(page->todayCoin->text(), QzBonusPoolView::kTakenText);
    EXPECT_FALSE(page->withdrawBtn->gameObject()->activeSelf());
    ASSERT_FALSE(heard.empty());
    EXPECT_DOUBLE_EQ(heard.back(), 40) << "today's bonus alone once yesterday's is taken";
    EXPECT_TRUE(CountdownShown(e)) << "the entrance counts down to the next midnight";
    // The server paid it once: the record says taken from now on.
    std::optional<Info> fresh;
    // The record in memory was marked by the page itself, so only a new request can show that the
    // server also holds it as taken.
    QzBonusPoolModel::Instance().ReqConfig([&](const Info& i) { fresh = i; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fresh.has_value(); }));
    EXPECT_EQ((*fresh)->take, 1);
}

TEST_F(BonusPoolTest, ATakenOrEmptyRecordOffersNoWithdrawalAndTheTipSaysWhy) {
    Switches(1, 1);
    struct Case {
        const char* what;
        Info info;
        std::string todayCoin;
        std::string tip;
    };
    // The message about the least amount is expected for an empty yesterday and for rate 0 alike;
    // a taken record has a message of its own.
    const std::string minTip = QzBonusPoolRuleView::RuleText(
        LanguageManager::Ins().GetTextByKey(QzBonusPoolView::kMinTipKey), "$", 0.3);
    // The taken row has cash of 5 / 1 = 5, far above the least, so take alone refuses it. The rate
    // 0 row still shows its bonus of 5, but its amount is 0.
    const Case cases[] = {
        {"taken", Record(1, 5, 1), QzBonusPoolView::kTakenText,
         LanguageManager::Ins().GetTextByKey(QzBonusPoolView::kTakenTipKey)},
        {"nothing yesterday", Record(1, 0), Cash(0), minTip},
        {"rate 0", Record(1, 5, 0, 0), Cash(5), minTip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QzBonusPoolModel::Instance().Show(c.info, nullptr);
        ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
        StepFrames(2);
        QzBonusPoolView* page = Page();
        EXPECT_EQ(page->todayCoin->text(), c.todayCoin);
        EXPECT_FALSE(page->withdrawBtn->gameObject()->activeSelf());
        EXPECT_FALSE(page->isCanWithdraw);
        if (c.info->take == 0) {
            EXPECT_EQ(page->todayAmount->text(), "$" + Cash(0)) << "no cash without a rate";
        }
        engine::test::Tap(page->tipBtn->gameObject());
        StepFrames(2);
        ASSERT_TRUE(QzSDK::QzToastView::Instance());
        EXPECT_EQ(QzSDK::QzToastView::Instance()->contentText->text(), c.tip);
        // The withdraw button is hidden here, so its handler is called directly. It must still
        // report the click, with the flag for "cannot withdraw".
        page->OnWithdrawClick();
        EXPECT_EQ(LastValues("bonus_pool_withdraw_click")[QzBonusPoolView::kCanWithdrawKey], QzBonusPoolView::kNo);
        engine::test::Tap(page->closeBtn->gameObject());
        StepFrames(2);
        EXPECT_EQ(Page(), nullptr);
    }
}

// The game's way in: the click report, the guide mask hidden, the page after its request; a
// closed gate opens nothing.
TEST_F(BonusPoolTest, TheGatewayOperationOpensThePageAndHidesTheGuideMask) {
    int hides = 0;
    EventCenter::Register(GameEvents::kHideGuide, [&] { ++hides; });
    for (int gate : {0, 1}) {
        SCOPED_TRACE(gate);
        Switches(1, gate);
        int clicks = Count("bonus_pool_entrance_click");
        QzSDK::FeatureRegistry::Call(PoolsFeature::kOpenBonusPool);
        // Thirty frames give a closed gate time to open a page wrongly. The wait that follows is 0
        // s for that round and up to 5 s for the open gate, where the page comes only after its
        // request.
        StepFrames(30);
        StepUntil([&] { return Page() != nullptr; }, std::chrono::seconds(gate ? 5 : 0));
        EXPECT_EQ(Count("bonus_pool_entrance_click") - clicks, 1);
        EXPECT_EQ(Page() != nullptr, gate == 1);
    }
    // One hide for each round: the guide mask goes away whether or not the gate lets the page
    // open.
    EXPECT_EQ(hides, 2);
}

TEST_F(BonusPoolTest, ScreenshotsOfThePage) {
    engine::test::ScreenFrame frame(*world);
    Switches(1, 1);
    for (int take : {0, 1}) {
        // Yesterday's 0.65 at rate 1 is above the least of 0.3, so the first picture has the
        // withdrawal on offer and the second shows the same amounts as taken.
        QzBonusPoolModel::Instance().Show(Record(0.42, 0.65, take), nullptr);
        ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
        StepFrames(10);
        frame.Capture(take ? "bonus_pool_taken.png" : "bonus_pool.png");
        // Counting bright pixels only catches a page that was not drawn; the picture itself is
        // saved to be looked at and is not compared with another.
        EXPECT_GT(frame.BrightIn(300, 700, 60, 480, 0.9f), 1000) << "the page's card is drawn";
        engine::test::Tap(Page()->closeBtn->gameObject());
        StepFrames(2);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test

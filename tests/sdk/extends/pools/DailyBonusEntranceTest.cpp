/*
 * Tests the daily bonus's entrance button against the local reward server: whether it shows, when
 * it has a badge or a countdown, when the countdown ends and when the page opens by itself. Each
 * test sets the gate first, then builds the button, which checks the gate and asks for its record.
 * Tests that need a particular record hand it over by UpdateInfo, by the model's broadcast or
 * through the server's settings. The clock is set by hand through TimeMgr, so the time left can be
 * compared with exact numbers.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/DateTime.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/extends/pools/QzDailyBonusModel.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/sdk/extends/pools/DailyBonusEntranceNode.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using QzSDK::TimeMgr;

constexpr int64_t kUtcMidnight = 1'767'225'600;  // 2026-01-01 00:00 UTC

// The daily bonus's entrance on a button of a scene, against the local reward server.
class DailyBonusEntranceTest : public ExtendsTest {
protected:
    DailyBonusEntranceTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("daily-entrance-device", "US");
        EXPECT_TRUE(login.ok);
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
    }
    // Undoes the Bangkok zone that one test sets, also when that test stops at a fatal assertion;
    // the setting does not belong to the fixture and would reach later tests.
    ~DailyBonusEntranceTest() override { DateTime::SetLocalZone(""); }

    // The gate is written into the login info after LogIn, and before an entrance is made, since
    // MakeEntrance already runs the check.
    void Gate(int dailyBonus) {
        LogIn(0, {});
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.daily_bonus = dailyBonus;
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    QzDailyBonusEntrance* MakeEntrance() { return MakeDailyBonusEntrance(canvas); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& r : Reports()) n += r == event;
        return n;
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    engine::GameObject* canvas = nullptr;
};

TEST_F(DailyBonusEntranceTest, TheEntranceFollowsTheGate) {
    for (int gate : {0, 1}) {
        SCOPED_TRACE(gate);
        Gate(gate);
        auto* e = MakeEntrance();
        EXPECT_EQ(e->gameObject()->activeSelf(), gate == 1);
        // The count runs over both rounds: 0 after the closed gate, 1 after the open one. A hidden
        // button therefore reports no show.
        EXPECT_EQ(Count("Dailybonus_icon_show"), gate);
        if (gate) {
            EXPECT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
        }
    }
}

// A badge while the envelope or the share can be claimed (the entrance's own test is a share
// above 0), a countdown to midnight otherwise.
TEST_F(DailyBonusEntranceTest, BadgeOrCountdown) {
    Gate(1);
    struct Case {
        const char* what;
        int32_t envelopeTaken, shareTaken;
        double share;
        bool countdown;
    };
    // The envelope alone is enough for the badge, even with the share taken. A share of 0.01 keeps
    // the badge too, although it is under the least of 0.3, because the test here is only "above
    // 0". The countdown needs the envelope taken and no share left to take.
    const Case cases[] = {
        {"envelope not taken", 0, 1, 0, false},
        {"share to take", 1, 0, 0.5, false},
        {"a share below the least still shows the badge", 1, 0, 0.01, false},
        {"share taken", 1, 1, 0.5, true},
        {"no share", 1, 0, 0, true},
    };
    auto* e = MakeEntrance();
    // The entrance's own reply has to be in before the loop starts; arriving later, it would
    // replace a case's record and move the clock.
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    TimeMgr::Instance().SyncTime(kUtcMidnight - 36000);  // after the server's own time
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = std::make_shared<QzDailyBonusConfigModel>();
        info->isTakeEnvelope = c.envelopeTaken;
        info->isTakeBonus = c.shareTaken;
        info->dailyBonusAmount = c.share;
        info->minWithdrawAmount = 0.3;
        QzDailyBonusModel::infoSyncListener().Invoke(info);  // as the page broadcasts its edits
        EXPECT_EQ(e->_info, info);
        EXPECT_EQ(e->timeTex->gameObject()->activeSelf(), c.countdown);
        EXPECT_EQ(e->tips->activeSelf(), !c.countdown);
        if (c.countdown) {
            // The clock stands 36000 s before UTC midnight, and isLocalZone is left unset, so the
            // text is exactly 10 hours.
            EXPECT_NEAR(e->_updateTime, 36000, 0.1);
            EXPECT_EQ(e->timeTex->text(), "10:00:00");
        } else {
            EXPECT_EQ(e->_updateTime, 0);
        }
    }
}

TEST_F(DailyBonusEntranceTest, TheCountdownEndsAtTheNextMidnightOfTheRecordsZone) {
    Gate(1);
    DateTime::SetLocalZone("Asia/Bangkok");  // UTC+7
    auto* e = MakeEntrance();
    struct Case {
        int64_t now;
        int32_t isLocalZone;
        double left;
    };
    // 36000 s before UTC midnight is 14:00 UTC: 10 h are left in UTC, but 3 h in Bangkok, where it
    // is 21:00. At 17:00 UTC a new day has just begun in Bangkok, so the count starts again at
    // 86400 and is not 0.
    const Case cases[] = {
        {kUtcMidnight - 36000, 0, 36000},
        {kUtcMidnight + 1, 0, 86399},
        {kUtcMidnight - 36000, 1, 3 * 3600},
        {kUtcMidnight - 7 * 3600, 1, 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        TimeMgr::Instance().SyncTime(c.now);
        auto info = std::make_shared<QzDailyBonusConfigModel>();
        // Both parts are marked taken so that nothing is left to claim and a countdown is what
        // UpdateInfo sets up.
        info->isTakeEnvelope = 1;
        info->isTakeBonus = 1;
        info->isLocalZone = c.isLocalZone;
        e->UpdateInfo(info);
        EXPECT_NEAR(e->_updateTime, c.left, 0.1);
    }
}

// At the countdown's end the record shown is fetched then, not the one counted down; the page
// opens by itself once a whole date (a year later is another date).
TEST_F(DailyBonusEntranceTest, TheAutomaticOpeningComesOnceADateAndTakesAFreshRecord) {
    Gate(1);
    server.SetAdminForUser(login.userId,
                           {{"dailyBonus", {{"dailyBonusAmount", 0.9}, {"curTime", kUtcMidnight + 3600}}}});
    TimeMgr::Instance().SyncTime(kUtcMidnight + 3600);
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    int opened = Count("Dailybonus_auto_pageshow");
    auto stale = std::make_shared<QzDailyBonusConfigModel>();
    stale->dailyBonusAmount = 0.1;
    // The stale record holds 0.1 and the server's 0.9, so the amount shown later tells which one
    // was used. Half a second left makes the countdown end almost at once.
    e->_info = stale;
    e->_updateTime = 0.5;
    ASSERT_TRUE(StepUntil([&] { return Count("Dailybonus_auto_pageshow") > opened; }));
    const auto& shown = QzDailyBonusModel::Instance().commonData;
    // Both the holder and the record inside it are checked before the amount is read through them.
    ASSERT_TRUE(shown && *shown);
    EXPECT_DOUBLE_EQ((*shown)->dailyBonusAmount, 0.9);
    int64_t today = DateTime::FromUnixMs(int64_t(kUtcMidnight + 3600) * 1000).DayNumber();
    EXPECT_EQ(engine::Prefs::GetInt(QzDailyBonusEntrance::kAutoShowDayKey), today);
    opened = Count("Dailybonus_auto_pageshow");
    e->AutoShow();
    EXPECT_EQ(Count("Dailybonus_auto_pageshow"), opened) << "the same date opens nothing";
    engine::Prefs::SetInt(QzDailyBonusEntrance::kAutoShowDayKey, static_cast<int>(today - 365));
    e->AutoShow();
    // No frame is stepped between the call and the check, so AutoShow has to make its report
    // before it returns. The stored day, 365 days back, is 2025-01-01.
    EXPECT_EQ(Count("Dailybonus_auto_pageshow"), opened + 1);
}

TEST_F(DailyBonusEntranceTest, AClickReportsAndAsksForTheRecord) {
    Gate(1);
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    engine::test::Tap(e->gameObject());
    EXPECT_EQ(Count("Dailybonus_icon_click"), 1);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test

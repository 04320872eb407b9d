#include "sdk/extends/draws/LuckyDrawRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using R = LuckyDrawRules;

// Each case starts as a device that never opened the draw.
class LuckyDrawRulesTest : public engine::test::EngineTest {
protected:
    LuckyDrawRulesTest() { engine::Prefs::DeleteAll(); }
};

TEST_F(LuckyDrawRulesTest, CalendarDaysCrossMonthsAndYears) {
    struct Case {
        CalendarDay from;
        int days;
        CalendarDay to;
    };
    for (const Case& c : {Case{{2026, 12, 28}, 7, {2027, 1, 4}}, Case{{2028, 2, 25}, 7, {2028, 3, 3}},
                          Case{{2027, 2, 25}, 7, {2027, 3, 4}}, Case{{2027, 1, 31}, 1, {2027, 2, 1}}}) {
        EXPECT_EQ(c.from.PlusDays(c.days), c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    }
}

// Rule 1 and the daily check, opening by opening.
TEST_F(LuckyDrawRulesTest, ActivitiesStartOnANewTitleAndOnOrAfterTheirOverDate) {
    const CalendarDay start{2026, 12, 28};
    ASSERT_TRUE(R::StartIfDue("Week 1", start)) << "first opening";
    R::SignUpdate(start);
    EXPECT_EQ(R::keyCount(), 1);
    EXPECT_EQ(R::EveryDayDrawCount(), 15);
    EXPECT_EQ(R::StartDay(), start);
    EXPECT_EQ(R::OverDay(), (CalendarDay{2027, 1, 4})) << "over in seven days, across the year's end";
    EXPECT_EQ(R::CheckDay(), start);

    struct Case {
        const char* what;
        std::string title;
        CalendarDay today;
        bool restarts;
    };
    R::SetPhonekey(4);
    for (const Case& c : {Case{"the same title, a day later", "Week 1", {2026, 12, 29}, false},
                          Case{"the last day", "Week 1", {2027, 1, 3}, false},
                          Case{"the over date", "Week 1", {2027, 1, 4}, true},
                          Case{"same title again that day", "Week 1", {2027, 1, 4}, false},
                          Case{"a week after the next over date, never opened on it", "Week 1", {2027, 1, 20}, true},
                          Case{"a new title", "Week 2", {2027, 1, 21}, true}}) {
        R::SetPhonekey(4);
        EXPECT_EQ(R::StartIfDue(c.title, c.today), c.restarts) << c.what;
        EXPECT_EQ(R::phonekey(), c.restarts ? 0 : 4) << c.what;
        if (c.restarts) {
            EXPECT_EQ(R::OverDay(), c.today.PlusDays(7)) << c.what;
        }
    }
}

TEST_F(LuckyDrawRulesTest, TheDailyCheckResetsOnceADayAndWaitsOutAFutureDate) {
    R::StartIfDue("Week 1", {2027, 3, 10});
    R::SignUpdate({2027, 3, 10});
    struct Case {
        const char* what;
        CalendarDay today;
        bool resets;
    };
    for (const Case& c : {Case{"the same day", {2027, 3, 10}, false}, Case{"the next day", {2027, 3, 11}, true},
                          Case{"a year later", {2028, 1, 1}, true}}) {
        R::SetSignCount(1);
        R::SetLazadaCount(1);
        R::SetEveryDayDrawCount(3);
        R::SignUpdate(c.today);
        EXPECT_EQ(R::EveryDayDrawCount(), c.resets ? 15 : 3) << c.what;
        EXPECT_EQ(R::signCount(), c.resets ? 0 : 1) << c.what;
        EXPECT_EQ(R::lazadaCount(), c.resets ? 0 : 1) << c.what;
    }
    // The clock set back: no reset until the stored date has passed.
    R::SetEveryDayDrawCount(3);
    R::SignUpdate({2027, 12, 31});
    EXPECT_EQ(R::EveryDayDrawCount(), 3);
    R::SignUpdate({2028, 1, 2});
    EXPECT_EQ(R::EveryDayDrawCount(), 15);
}

LotteryProbability Cell(int type, int chance, int count = 1) { return {0, "", "", type, count, chance}; }

// Rule 4 over every r: each entry wins exactly its own chance's share of r.
TEST_F(LuckyDrawRulesTest, EveryDrawLandsOnTheFirstRunningTotalAboveR) {
    const std::vector<LotteryProbability> cells = {Cell(0, 0), Cell(3, 2), Cell(1, 3), Cell(4, 50), Cell(2, 1), Cell(0, 4)};
    struct Case {
        const char* what;
        int phone, voucher;
        std::vector<int> winners;  // by r from 0 to sum - 1
    };
    for (const Case& c : {Case{"every prize open", 0, 0, {1, 1, 2, 2, 2, 4, 5, 5, 5, 5}},
                          Case{"phone at 9 of 10", 9, 0, {1, 1, 4, 5, 5, 5, 5}},
                          Case{"voucher at 19 of 20", 0, 19, {1, 1, 2, 2, 2, 5, 5, 5, 5}}}) {
        R::SetPhonekey(c.phone);
        R::SetLazadakey(c.voucher);
        std::vector<int> winners;
        int sum = -1;
        for (int r = 0; r < static_cast<int>(c.winners.size()); ++r) {
            auto chosen = R::Choose(cells, 6, [&](int s) {
                sum = s;
                return r;
            });
            ASSERT_TRUE(chosen) << c.what;
            winners.push_back(*chosen);
        }
        EXPECT_EQ(sum, static_cast<int>(c.winners.size())) << c.what;
        EXPECT_EQ(winners, c.winners) << c.what << ": chance 0 and type 4 never win";
    }
}

TEST_F(LuckyDrawRulesTest, OnlyEntriesWithACellAreDrawnAndNoneEligibleRefusesTheDraw) {
    R::SetPhonekey(9);
    R::SetLazadakey(19);
    const std::vector<LotteryProbability> prizes = {Cell(1, 5), Cell(2, 5), Cell(4, 5), Cell(0, 5)};
    EXPECT_FALSE(R::Choose(prizes, 3, [](int) { return 0; })) << "the key cell has no place on a 3-cell grid";
    EXPECT_EQ(R::Choose(prizes, 4, [](int) { return 4; }), 3);
    EXPECT_EQ(R::Choose({Cell(0, 0), Cell(3, 0)}, 2, [](int) { return 0; }), 0) << "all chances 0: the first";
}

TEST_F(LuckyDrawRulesTest, RewardsTasksAndTheAllowance) {
    R::SetKeyCount(1);
    R::Spend(true);
    EXPECT_EQ(R::keyCount(), 0);
    EXPECT_EQ(R::EveryDayDrawCount(), 14);
    R::Spend(false);
    EXPECT_EQ(R::keyCount(), 0);
    R::Reward(Cell(0, 1, 2));
    R::Reward(Cell(1, 1, 2));
    R::Reward(Cell(2, 1, 3));
    R::Reward(Cell(3, 1, 5));
    EXPECT_EQ(R::keyCount(), 2);
    EXPECT_EQ(R::phonekey(), 2);
    EXPECT_EQ(R::lazadakey(), 3);
    R::SignIn();
    R::ShoppingVisit();
    EXPECT_EQ(R::keyCount(), 4);
    EXPECT_EQ(R::signCount(), 1);
    EXPECT_EQ(R::lazadaCount(), 1);
    for (int left : {1, 0, -2}) {
        R::SetEveryDayDrawCount(left);
        EXPECT_EQ(R::CanDraw(), left > 0) << left << ": none left at 0 or below";
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test

/*
 * Checks the clock helpers: server time and day numbers, day and minute changes, date parsing, and
 * week and month boundaries. Most tests set a server time from a UTC date and then let time pass
 * only by stepping the engine. The fixture chooses the data path and the local zone before each
 * test, so stored days and local dates do not depend on the machine.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "foundation/ClockUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ClockUtilTest : public test::EngineTest {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(dir.path());
        DateTime::SetLocalZone("Asia/Jakarta");  // UTC+7, no daylight saving
    }
    // Takes the date as UTC, so the result does not change with the local zone a test has set.
    static int64_t Ms(int y, int mo, int d, int h, int mi, int s) {
        return DateTime::Civil(y, mo, d, h, mi, s, DateTime::Kind::Utc).ToUnixMs();
    }
    test::TempDir dir;
};

struct DaysCase {
    int64_t serverMs;
    int64_t days;
};

// A host's own wall clock replaces the system's for UtcNow and Now until it is taken back.
TEST_F(ClockUtilTest, AGivenWallClockIsWhatNowReads) {
    int64_t ms = 1'700'000'000'000;
    // The clock refers to the local variable, so raising ms moves the time. It must be taken back
    // before the test returns and ms is gone.
    DateTime::SetClock([&ms] { return ms; });
    EXPECT_EQ(DateTime::UtcNow().ToUnixMs(), ms);
    ms += 40'000;
    EXPECT_EQ(DateTime::UtcNow().ToUnixMs(), 1'700'000'040'000);
    EXPECT_EQ(DateTime::Now().ToUnixMs(), 1'700'000'040'000);
    DateTime::SetClock(nullptr);
    // This bound lies far above the given clock's last value, so a leftover of that clock would
    // fail here.
    EXPECT_GT(DateTime::UtcNow().ToUnixMs(), 1'760'000'000'000) << "the system clock again";
}

TEST_F(ClockUtilTest, DayNumbersFollowTheUtcPlus8Calendar) {
    // Midnight in UTC+8 is 16:00 UTC. 15:59:59 on 6 March 2021 is still day 0 there, and one
    // second later it is 7 March, day 1. The last row is the very start of day 0.
    for (auto c : {DaysCase{Ms(2021, 3, 6, 15, 59, 59), 0}, DaysCase{Ms(2021, 3, 6, 16, 0, 0), 1},
                   DaysCase{Ms(2024, 1, 1, 0, 0, 0), 1031}, DaysCase{Ms(2021, 3, 5, 16, 0, 0), 0}}) {
        ClockUtil::SetServerTime(c.serverMs);
        EXPECT_EQ(ClockUtil::GetCurDays(), c.days) << c.serverMs;
    }
    // 23 hours apart: one day apart only when they straddle 16:00 UTC.
    int64_t h23 = 23 * 3'600'000LL;
    // In UTC+8 these are 01:00 on 3 May and 02:00 on 2 May, so one day apart. The next pair is
    // 23:00 and 00:00 on 2 May, the same day.
    EXPECT_EQ(ClockUtil::GetTimeStampOffset(Ms(2024, 5, 2, 17, 0, 0), Ms(2024, 5, 2, 17, 0, 0) - h23), 1);
    EXPECT_EQ(ClockUtil::GetTimeStampOffset(Ms(2024, 5, 2, 15, 0, 0), Ms(2024, 5, 2, 15, 0, 0) - h23), 0);
}

TEST_F(ClockUtilTest, ElapsedTimeComesFromTheEngineRealtimeNotTheDeviceClock) {
    // Reads zero until a server time has been set.
    EXPECT_EQ(ClockUtil::GetRealTimeStamp(), 0);
    ClockUtil::SetServerTime(1'700'000'000'999);
    StepSeconds(2.7, 0.1f);
    // The 999 ms are dropped when the time is set: 2.7 s later the clock reads 1'700'000'002.7,
    // cut to whole seconds. Had they been kept, this would be ...003.
    EXPECT_EQ(ClockUtil::GetRealDateTimeStamp(), 1'700'000'002);
    EXPECT_NEAR(ClockUtil::GetRealTimeStamp(), 1'700'000'002.7, 0.01);
    // Game time scaled down changes nothing either.
    Time::SetTimeScale(0);
    StepSeconds(1.0, 0.1f);
    // 2.7 s and 1 s make 3.7 s, although game time stood still for the last second.
    EXPECT_EQ(ClockUtil::GetRealDateTimeStamp(), 1'700'000'003);
}

TEST_F(ClockUtilTest, EdgeDetectorsFireOnceAcrossLocalMidnight) {
    EXPECT_FALSE(ClockUtil::IsNextDay());  // not synchronised
    ClockUtil::SetServerTime(Ms(2024, 5, 2, 16, 59, 58));  // 23:59:58 in Jakarta
    // The first call after synchronising does not itself count as a change of day.
    EXPECT_FALSE(ClockUtil::IsNextDay());
    StepSeconds(3, 0.5f);
    // Three seconds on it is 00:00:01, so the day and the minute have both turned. Each detector
    // reports this once, and asking one does not use up the other's answer.
    EXPECT_TRUE(ClockUtil::IsNextDay());
    EXPECT_FALSE(ClockUtil::IsNextDay());
    EXPECT_TRUE(ClockUtil::IsNextMinute());
    EXPECT_FALSE(ClockUtil::IsNextMinute());
}

TEST_F(ClockUtilTest, IsOtherDayComparesTheRememberedDayWithStorage) {
    ClockUtil::SetServerTime(Ms(2024, 5, 2, 3, 0, 0));
    // With no day remembered the answer is true, and the call itself remembers today, so asking
    // again gives false.
    EXPECT_TRUE(ClockUtil::IsOtherDay());
    EXPECT_FALSE(ClockUtil::IsOtherDay());
    // The remembered day must also survive reopening the preferences.
    Prefs::Reopen();
    EXPECT_FALSE(ClockUtil::IsOtherDay());
}

// Whole local dates: the same day of the month a month (or a year) later is another day.
TEST_F(ClockUtilTest, IsOtherDayComparesWholeLocalDates) {
    ClockUtil::SetServerTime(Ms(2024, 5, 2, 3, 0, 0));
    EXPECT_TRUE(ClockUtil::IsOtherDay());
    // Each date shares something with the one before it: the day number, then day and month, then
    // month and year. Comparing just one part would miss a change.
    for (int64_t ms : {Ms(2024, 6, 2, 3, 0, 0), Ms(2025, 6, 2, 3, 0, 0), Ms(2025, 6, 3, 3, 0, 0)}) {
        ClockUtil::SetServerTime(ms);
        EXPECT_TRUE(ClockUtil::IsOtherDay()) << ms;
        EXPECT_FALSE(ClockUtil::IsOtherDay()) << ms;
    }
    // Later on the same local date (Jakarta is UTC+7) is the same day.
    ClockUtil::SetServerTime(Ms(2025, 6, 3, 16, 0, 0));
    // 16:00 UTC is 23:00 in Jakarta, still 3 June.
    EXPECT_FALSE(ClockUtil::IsOtherDay());
}

TEST_F(ClockUtilTest, TimeStampOfLocalTimesIsRightAcrossDaylightSaving) {
    DateTime::SetLocalZone("Europe/Berlin");
    // 2024-03-31 01:30 and 03:30 local are one real hour apart (the clocks jumped forward).
    auto before = ClockUtil::GetTimeStamp(DateTime::Civil(2024, 3, 31, 1, 30, 0, DateTime::Kind::Local));
    auto after = ClockUtil::GetTimeStamp(DateTime::Civil(2024, 3, 31, 3, 30, 0, DateTime::Kind::Local));
    // 01:30 is at UTC+1 and 03:30 at UTC+2, so 00:30 and 01:30 UTC. A fixed offset would give two
    // hours.
    EXPECT_EQ(after - before, 3'600'000);
    EXPECT_EQ(ClockUtil::GetTimeStamp(DateTime::Civil(1970, 1, 1, 0, 0, 1, DateTime::Kind::Utc)), 1000);
}

struct ParseCase {
    std::string text;
    bool ok;
    // Compared only when ok is true.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
};

TEST_F(ClockUtilTest, StrToDateReadsStoredFormsAndGivesMinValueOtherwise) {
    // The slashed form puts the month first, so 05/02 is 2 May, and a date alone means midnight.
    // 30 February and hour 25 are refused, not carried over into the next day or month.
    for (auto& c : std::vector<ParseCase>{{"05/02/2024 13:04:05", true, 2024, 5, 2, 13, 4, 5},
                                          {"2024-05-02", true, 2024, 5, 2, 0, 0, 0},
                                          {"2024-05-02 07:08:09", true, 2024, 5, 2, 7, 8, 9},
                                          {"", false},
                                          {"yesterday", false},
                                          {"02/30/2024 00:00:00", false},
                                          {"2024-05-02 25:00:00", false}}) {
        DateTime d = ClockUtil::StrToDate(c.text);
        if (!c.ok) {
            EXPECT_TRUE(d.isMin()) << c.text;
            continue;
        }
        EXPECT_EQ(d.kind, DateTime::Kind::Local);
        EXPECT_EQ((std::vector<int>{d.year(), d.month(), d.day(), d.hour(), d.minute(), d.second()}),
                  (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s}))
            << c.text;
    }
    // What storage writes, it reads back.
    DateTime t = DateTime::Civil(2025, 12, 31, 23, 59, 1, DateTime::Kind::Local);
    EXPECT_EQ(ClockUtil::StrToDate(t.ToInvariantString()), t);
}

TEST_F(ClockUtilTest, WeekAndMonthBoundaries) {
    DateTime sunday = DateTime::Civil(2024, 5, 5, 10, 0, 0);
    DateTime monday = DateTime::Civil(2024, 5, 6, 10, 0, 0);
    DateTime wednesday = DateTime::Civil(2024, 5, 8, 10, 0, 0);
    // Weeks here run Monday to Sunday, so Sunday 5 May closes the week that began on 29 April.
    EXPECT_EQ(ClockUtil::GetWeekFirstDayMon(sunday), "2024-04-29");
    EXPECT_EQ(ClockUtil::GetWeekFirstDayMon(monday), "2024-05-06");
    EXPECT_EQ(ClockUtil::GetWeekLastDaySun(sunday), "2024-05-05");
    EXPECT_EQ(ClockUtil::GetWeekLastDaySun(wednesday), "2024-05-12");
    // Here weeks run Sunday to Saturday, and the 10:00 of the input is dropped from the result.
    EXPECT_EQ(ClockUtil::GetWeekFirstDaySun(wednesday), DateTime::Civil(2024, 5, 5));
    EXPECT_EQ(ClockUtil::GetWeekLastDaySat(wednesday), DateTime::Civil(2024, 5, 11));
    // Covers a leap February, and a December date that is already the last day.
    EXPECT_EQ(ClockUtil::GetCurrentMonthLastDay(DateTime::Civil(2024, 2, 10)), DateTime::Civil(2024, 2, 29));
    EXPECT_EQ(ClockUtil::GetCurrentMonthLastDay(DateTime::Civil(2023, 12, 31)), DateTime::Civil(2023, 12, 31));
}

}  // namespace

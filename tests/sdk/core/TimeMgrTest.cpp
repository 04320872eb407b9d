/*
 * Checks the server-synchronised clock, the first-day test built on it, and the conversion helpers
 * of TimeUtil and TimeHandle. SyncTime gives TimeMgr a time in Unix seconds, and stepping the
 * engine moves it on from there. The first-day check also depends on a value kept in the
 * preferences, which is why the fixture uses a temporary data folder.
 */
#include "sdk/core/time/TimeMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "sdk/core/time/TimeHandle.h"
#include "sdk/core/time/TimeUtil.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

class TimeMgrTest : public engine::test::EngineTest {
protected:
    TimeMgrTest() { engine::Application::SetPersistentDataPath(dataDir.path()); }
    // Takes the fields as UTC and cuts milliseconds down to whole seconds: Seconds(2024, 1, 10,
    // 23) is 1704927600.
    static int64_t Seconds(int y, int mo, int d, int h = 0, int mi = 0) {
        return DateTime::Civil(y, mo, d, h, mi, 0, DateTime::Kind::Utc).wallMs / 1000;
    }
    engine::test::TempDir dataDir;
    TimeMgr& clock = TimeMgr::Instance();
};

TEST_F(TimeMgrTest, NowIsTheSyncedServerTimePlusRealTimeSince) {
    EXPECT_FALSE(clock.synchronised());
    EXPECT_EQ(clock.NowTime().year(), 1);  // the minimum date until login
    // This second passes before the sync and must not count: the expected result is 2.5 s past the
    // synced time, not 3.5 s.
    StepSeconds(1);
    clock.SyncTime(1'700'000'000);
    StepSeconds(2.5);
    EXPECT_NEAR(static_cast<double>(clock.NowTime().ToUnixMs()), 1'700'000'002'500.0, 20.0);
    EXPECT_EQ(clock.NowTime().kind, DateTime::Kind::Utc);
    // The half second is dropped, not rounded up.
    EXPECT_EQ(clock.NowUnixSeconds(), 1'700'000'002);

    // Without the network clock it is the device's local now.
    clock.isUseNetTime = false;
    EXPECT_EQ(clock.NowTime().kind, DateTime::Kind::Local);
    EXPECT_NEAR(static_cast<double>(clock.NowTime().ToUnixMs()), static_cast<double>(DateTime::UtcNow().ToUnixMs()),
                1000.0);
    // The flag lives in the TimeMgr singleton, not in this fixture, so it is put back.
    clock.isUseNetTime = true;
}

TEST_F(TimeMgrTest, IsFirstDayComparesWholeDates) {
    // Before a sync the answer is false and nothing is stored, so a meaningless time cannot become
    // the first day.
    EXPECT_FALSE(clock.IsFirstDay(0, 0));
    EXPECT_FALSE(engine::Prefs::HasKey(TimeMgr::kFirstDayKey));
    int64_t first = Seconds(2024, 1, 10, 23);
    clock.SyncTime(first);
    EXPECT_FALSE(clock.IsFirstDay(first, 0));  // stores it
    EXPECT_EQ(engine::Prefs::GetString(TimeMgr::kFirstDayKey), std::to_string(first));

    struct Case {
        const char* name;
        int64_t now;
        int isLocal;
        bool later;
    };
    // The last case has the same month and day as the stored time, so comparing only those would
    // miss that a year has passed.
    const Case cases[] = {
        {"same UTC day", Seconds(2024, 1, 10, 23, 30), 0, false},
        {"next UTC day", Seconds(2024, 1, 11, 0, 30), 0, true},
        // In New York both instants are still on the 10th.
        {"same local day", Seconds(2024, 1, 11, 0, 30), 1, false},
        {"same day of year a year on", Seconds(2025, 1, 10, 23, 30), 0, true},
    };
    // New York is five hours behind UTC in January, so 00:30 UTC on the 11th is 19:30 on the 10th
    // there. The zone matters only to the case with isLocal 1.
    DateTime::SetLocalZone("America/New_York");
    for (const auto& c : cases) {
        clock.SyncTime(c.now);
        EXPECT_EQ(clock.IsFirstDay(c.now, c.isLocal), c.later) << c.name;
    }
    // The stored first time never changes.
    EXPECT_EQ(engine::Prefs::GetString(TimeMgr::kFirstDayKey), std::to_string(first));
}

TEST_F(TimeMgrTest, TimeUtilConvertsWithoutZones) {
    DateTime epoch = TimeUtil::ToDateTime(0);
    EXPECT_EQ(epoch.year(), 1970);
    EXPECT_EQ(epoch.month(), 1);
    EXPECT_EQ(epoch.day(), 1);
    EXPECT_EQ(epoch.hour(), 0);
    EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime::FromUnixMs(1500, DateTime::Kind::Unspecified)), 1500);
}

TEST_F(TimeMgrTest, ParseSecondPadsMinutesAndSeconds) {
    auto& handle = TimeHandle::Instance();
    EXPECT_EQ(handle.ParseSecond(65), "01:05");
    EXPECT_EQ(handle.ParseSecond(600), "10:00");
    EXPECT_EQ(handle.ParseSecond(9), "00:09");
    EXPECT_EQ(handle.ParseSecond(3599), "59:59");
    // There is no hours field: 6000 / 60 = 100, so the minutes grow to three digits.
    EXPECT_EQ(handle.ParseSecond(6000), "100:00");
}

TEST_F(TimeMgrTest, TimeHandleStampsAreUnixMilliseconds) {
    auto& handle = TimeHandle::Instance();
    // A zone other than UTC shows that the stamps of the next two checks are not shifted by the
    // local offset.
    DateTime::SetLocalZone("Asia/Jakarta");
    EXPECT_EQ(handle.GetTimeSince1970(DateTime::FromUnixMs(86'400'000, DateTime::Kind::Utc)), 86'400'000.0);
    EXPECT_EQ(handle.GetDateTimeByTimestamp(0).ToUnixMs(), 0);
    double now = static_cast<double>(DateTime::UtcNow().ToUnixMs());
    EXPECT_NEAR(handle.GetTimestamp(), now, 1000.0);
    // Jakarta is UTC+7, so the stamp runs ahead by 25,200,000 ms. An unknown zone name adds no
    // shift. The 1000 ms tolerance covers the time between the two clock reads.
    EXPECT_NEAR(handle.GetTimeStampByZone("Asia/Jakarta") - now, 7 * 3'600'000.0, 1000.0);
    EXPECT_NEAR(handle.GetTimeStampByZone("Nowhere/Else"), now, 1000.0);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK

#pragma once
#include <cstdint>
#include <string>

#include "foundation/DateTime.h"

// The game's server clock: the server time of the last synchronisation plus the real time
// elapsed on the device since then (never the device clock, which players can change), with
// day numbers in the UTC+8 calendar, new-day/new-minute edge detectors and calendar helpers.
class ClockUtil {
public:
    // 0 forgets the synchronisation; a time outside IsPlausibleTime is ignored (the clock stays).
    static void SetServerTime(int64_t serverTimeMS);
    // Whether a server time (ms since the epoch) lies in 2000-2200: anything else is a broken or
    // hostile reply, and would overflow the millisecond arithmetic of the clocks.
    static bool IsPlausibleTime(int64_t ms) { return ms >= kEarliestMs && ms < kLatestMs; }
    static constexpr int64_t kEarliestMs = 946'684'800'000;   // 2000-01-01 UTC
    static constexpr int64_t kLatestMs = 7'258'118'400'000;   // 2200-01-01 UTC

    static double GetRealtimeSinceStartup();  // seconds since the last synchronisation
    static int64_t GetRealDateTimeStamp();    // whole seconds
    static double GetRealTimeStamp();         // seconds with fraction; 0 before synchronisation
    static DateTime GetRealDateTime();        // local time

    static int64_t GetCurDays();                     // days since 2021-03-06 (UTC+8)
    static int64_t GetCurDaysFrom(int64_t tm2);      // ms stamp
    static int64_t GetTimeStampOffset(int64_t tm1, int64_t tm2);
    static int64_t DayNumber(int64_t ms) { return (ms + 28'800'000) / 86'400'000; }

    static bool IsNextDay();
    static bool IsNextMinute();
    static bool IsOtherDay();

    static int64_t GetTimeStamp(const DateTime& dt);
    static DateTime StrToDate(const std::string& str);
    static int64_t StrToTimeStamp(const std::string& str) { return GetTimeStamp(StrToDate(str)); }

    static DateTime GetCurrentMonthLastDay(const DateTime& d);
    static DateTime GetWeekFirstDaySun(const DateTime& d);
    static DateTime GetWeekLastDaySat(const DateTime& d);
    static std::string GetWeekLastDaySun(const DateTime& d);
    static std::string GetWeekFirstDayMon(const DateTime& d);

    static bool synchronised() { return serverSeconds_ != 0; }

private:
    static double serverSeconds_;
    static double syncRealtime_;
    static int lastDay_;  // the local date of the last day edge, as DateTime::DayNumber
    static int lastMinute_;
};

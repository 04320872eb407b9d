/*
 * Derives the current time from the last server time plus the device's elapsed running time.
 * SetServerTime stores both bases and seeds lastDay_ and lastMinute_, which IsNextDay and
 * IsNextMinute compare with the present and then advance. Each change is therefore reported to one
 * caller only. Day counts use the UTC+8 calendar, whereas the change detectors use local time, so
 * the two can turn over at different moments.
 */
#include "foundation/ClockUtil.h"

#include <cmath>

#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

double ClockUtil::serverSeconds_ = 0;
double ClockUtil::syncRealtime_ = 0;
int ClockUtil::lastDay_ = 0;
int ClockUtil::lastMinute_ = 0;

namespace {
constexpr const char* kLastDayKey = "clock_last_day";
// 1,614,960,000,000 ms is midnight of that date in UTC+8; DayNumber gives 18,692 for it, so
// GetCurDays returns 0.
constexpr int64_t kDayZero = 18'692;  // 2021-03-06 in UTC+8
}  // namespace

static engine::StaticReset resetClock([] { ClockUtil::SetServerTime(0); });

void ClockUtil::SetServerTime(int64_t serverTimeMS) {
    // Zero must pass this check although it is outside the plausible range, because it is the
    // reset value that resetClock uses.
    if (serverTimeMS != 0 && !IsPlausibleTime(serverTimeMS)) return;
    serverSeconds_ = static_cast<double>(serverTimeMS / 1000);
    syncRealtime_ = engine::Time::realtimeSinceStartup();
    if (serverTimeMS == 0) {
        lastDay_ = lastMinute_ = 0;
        return;
    }
    // Seeding from the new time keeps the synchronisation itself from being reported as a new day
    // or minute.
    DateTime now = GetRealDateTime();
    lastDay_ = static_cast<int>(now.DayNumber());
    lastMinute_ = now.minute();
}

double ClockUtil::GetRealtimeSinceStartup() { return engine::Time::realtimeSinceStartup() - syncRealtime_; }

int64_t ClockUtil::GetRealDateTimeStamp() {
    // Elapsed time is floored by itself: base 1000 with 2.7 seconds elapsed gives 1002, while
    // GetRealTimeStamp gives 1002.7.
    return static_cast<int64_t>(serverSeconds_) + static_cast<int64_t>(std::floor(GetRealtimeSinceStartup()));
}

double ClockUtil::GetRealTimeStamp() {
    if (serverSeconds_ == 0) return 0;
    return serverSeconds_ + GetRealtimeSinceStartup();
}

DateTime ClockUtil::GetRealDateTime() { return DateTime::FromUnixMs(GetRealDateTimeStamp() * 1000).ToLocal(); }

int64_t ClockUtil::GetCurDays() { return DayNumber(GetRealDateTimeStamp() * 1000) - kDayZero; }

// Counts calendar days, not 24-hour spans: a stamp from just before UTC+8 midnight is one day old
// just after it.
int64_t ClockUtil::GetCurDaysFrom(int64_t tm2) { return DayNumber(GetRealDateTimeStamp() * 1000) - DayNumber(tm2); }

int64_t ClockUtil::GetTimeStampOffset(int64_t tm1, int64_t tm2) { return DayNumber(tm1) - DayNumber(tm2); }

bool ClockUtil::IsNextDay() {
    if (serverSeconds_ == 0) return false;
    int day = static_cast<int>(GetRealDateTime().DayNumber());
    if (day == lastDay_) return false;
    lastDay_ = day;
    return true;
}

bool ClockUtil::IsNextMinute() {
    if (serverSeconds_ == 0) return false;
    int minute = GetRealDateTime().minute();
    if (minute == lastMinute_) return false;
    lastMinute_ = minute;
    return true;
}

// The day last seen is kept in Prefs, so the answer is true once per day even across restarts. It
// compares lastDay_, not the current time, so it depends on SetServerTime or IsNextDay having
// updated that field.
bool ClockUtil::IsOtherDay() {
    if (engine::Prefs::GetInt(kLastDayKey, 0) == lastDay_) return false;
    engine::Prefs::SetInt(kLastDayKey, lastDay_);
    return true;
}

// Both sides are instants in UTC, so a daylight-saving step between them cannot skew the
// difference.
int64_t ClockUtil::GetTimeStamp(const DateTime& dt) { return dt.ToUnixMs(); }

DateTime ClockUtil::StrToDate(const std::string& str) {
    if (str.empty()) return DateTime::MinValue();
    auto parsed = DateTime::Parse(str, DateTime::Kind::Local);
    return parsed ? *parsed : DateTime::MinValue();
}

DateTime ClockUtil::GetCurrentMonthLastDay(const DateTime& d) {
    // Starting from day 1 avoids stepping from a day the next month lacks. 10 February 2024
    // becomes 1 February, 1 March, then 29 February.
    DateTime first = DateTime::Civil(d.year(), d.month(), 1, 0, 0, 0, d.kind);
    return first.AddMonths(1).AddDays(-1);
}

// Here dayOfWeek counts from Sunday as 0: a Wednesday (3) goes back 3 days to Sunday, and
// GetWeekLastDaySat goes forward 3 to Saturday.
DateTime ClockUtil::GetWeekFirstDaySun(const DateTime& d) { return d.AddDays(-d.dayOfWeek()).Date(); }

DateTime ClockUtil::GetWeekLastDaySat(const DateTime& d) { return d.AddDays(6 - d.dayOfWeek()).Date(); }

std::string ClockUtil::GetWeekLastDaySun(const DateTime& d) {
    // In this Monday-to-Sunday week a Sunday (0) is the last day, so it needs its own case: it is
    // its own week end, and its Monday lies 6 days back. A Wednesday gives +4 and, in
    // GetWeekFirstDayMon, -2.
    int wd = d.dayOfWeek();
    return (wd == 0 ? d : d.AddDays(7 - wd)).ToDateString();
}

std::string ClockUtil::GetWeekFirstDayMon(const DateTime& d) {
    int wd = d.dayOfWeek();
    return (wd == 0 ? d.AddDays(-6) : d.AddDays(1 - wd)).ToDateString();
}

/*
 * Turns wall-clock milliseconds into calendar fields and back, and moves them between UTC and the
 * local zone. The field getters split wallMs afresh on each call, so nothing is cached, and Civil
 * is the way back from fields to milliseconds. Two process-wide settings shape the results: the
 * zone name behind ToLocal and ToUtc, and the clock behind UtcNow and so Now. Parse checks the
 * text before it hands the numbers to Civil.
 */
#include "foundation/DateTime.h"

#include <date/date.h>
#include <date/tz.h>
#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {

using namespace std::chrono;

std::string localZoneName;
engine::StaticReset resetZone([] { localZoneName.clear(); });

// Null means the zone lookup threw; ToLocal and ToUtc then keep the wall time unchanged, which
// treats local time as UTC. The static flag limits the warning to one, since every conversion
// comes through here.
const date::time_zone* LocalZone() {
    try {
        return localZoneName.empty() ? date::current_zone() : date::locate_zone(localZoneName);
    } catch (const std::exception& e) {
        static bool warned = false;
        if (!warned) engine::Log::Warning("time zone unavailable ({}); using UTC", e.what());
        warned = true;
        return nullptr;
    }
}

date::sys_time<milliseconds> Sys(int64_t ms) { return date::sys_time<milliseconds>(milliseconds(ms)); }

struct Fields {
    date::year_month_day ymd;
    date::hh_mm_ss<milliseconds> tod;
};

// Floors to the day instead of truncating, so times before 1970 keep a non-negative time of day:
// wallMs -1 gives 1969-12-31 and 23:59:59.999, not a negative time on 1970-01-01.
Fields Split(int64_t wallMs) {
    auto tp = Sys(wallMs);
    auto dp = date::floor<date::days>(tp);
    return {date::year_month_day(dp), date::hh_mm_ss<milliseconds>(tp - dp)};
}

// Succeeds only when the number fills the whole view, so "1a", " 1" and an empty view fail.
bool ReadInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

void DateTime::SetLocalZone(std::string zoneName) { localZoneName = std::move(zoneName); }

// Does not check the ranges; Parse tests its date before coming here. The time is plainly added to
// midnight, so hour 24 becomes 00:00 of the next day.
DateTime DateTime::Civil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    auto dp = date::sys_days(date::year(year) / month / day);
    auto tp = dp + hours(hour) + minutes(minute) + seconds(second);
    return {duration_cast<milliseconds>(tp.time_since_epoch()).count(), kind};
}

namespace {
// A function-local static is built on first use, so code that runs during static initialisation
// can reach it too.
std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}
engine::StaticReset resetClock([] { Clock() = nullptr; });
}  // namespace

void DateTime::SetClock(std::function<int64_t()> utcMs) { Clock() = std::move(utcMs); }

DateTime DateTime::UtcNow() {
    // An empty function tests false, which is how SetClock with an empty function returns to the
    // system clock.
    if (const auto& clock = Clock()) return {clock(), Kind::Utc};
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(), Kind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

int DateTime::year() const { return static_cast<int>(Split(wallMs).ymd.year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(Split(wallMs).ymd.month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(Split(wallMs).ymd.day())); }
int DateTime::hour() const { return static_cast<int>(Split(wallMs).tod.hours().count()); }
int DateTime::minute() const { return static_cast<int>(Split(wallMs).tod.minutes().count()); }
int DateTime::second() const { return static_cast<int>(Split(wallMs).tod.seconds().count()); }

int DateTime::dayOfWeek() const {
    return static_cast<int>(date::weekday(date::floor<date::days>(Sys(wallMs))).c_encoding());
}

// Counts days since January 1 and adds one: December 31 of a leap year is 365 days on, so 366.
int DateTime::dayOfYear() const {
    auto dp = date::floor<date::days>(Sys(wallMs));
    auto ymd = date::year_month_day(dp);
    return static_cast<int>((dp - date::sys_days(ymd.year() / 1 / 1)).count()) + 1;
}

DateTime DateTime::Date() const {
    auto dp = date::floor<date::days>(Sys(wallMs));
    return {duration_cast<milliseconds>(dp.time_since_epoch()).count(), kind};
}

// Keeps the time of day and the kind. The year carries with the month, so November 2023 plus 3
// gives February 2024, and a negative count goes back.
DateTime DateTime::AddMonths(int months) const {
    auto f = Split(wallMs);
    auto ym = date::year_month(f.ymd.year(), f.ymd.month()) + date::months(months);
    // The day is clamped to the new month's length (Jan 31 + 1 month = Feb 28/29).
    auto last = date::year_month_day_last(ym.year(), date::month_day_last(ym.month())).day();
    auto d = f.ymd.day() > last ? last : f.ymd.day();
    auto dp = date::sys_days(ym.year() / ym.month() / d);
    return {duration_cast<milliseconds>((dp + f.tod.to_duration()).time_since_epoch()).count(), kind};
}

// The minimum value skips the zone shift: an offset would move it, and isMin, an exact comparison,
// would no longer recognise it. With a zone two hours ahead, 12:00 UTC becomes 14:00 with kind
// Local.
DateTime DateTime::ToLocal() const {
    if (kind == Kind::Local || isMin()) return {wallMs, Kind::Local};
    const date::time_zone* zone = LocalZone();
    if (!zone) return {wallMs, Kind::Local};
    auto local = zone->to_local(Sys(wallMs));
    return {duration_cast<milliseconds>(local.time_since_epoch()).count(), Kind::Local};
}

// Unspecified and Utc values just take the Utc kind, with no shift. The minimum value also stays
// as it is, so it survives a trip in both directions.
DateTime DateTime::ToUtc() const {
    if (kind != Kind::Local || isMin()) return {wallMs, Kind::Utc};
    const date::time_zone* zone = LocalZone();
    if (!zone) return {wallMs, Kind::Utc};
    auto local = date::local_time<milliseconds>(milliseconds(wallMs));
    // A wall time in a DST gap or fold maps to the earlier instant, like the usual runtime.
    auto sys = zone->to_sys(local, date::choose::earliest);
    return {duration_cast<milliseconds>(sys.time_since_epoch()).count(), Kind::Utc};
}

// Milliseconds are dropped, so a value read back through Parse is cut to the whole second.
std::string DateTime::ToInvariantString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month(), day(), year(), hour(), minute(), second());
}

std::string DateTime::ToDateString() const { return fmt::format("{:04}-{:02}-{:02}", year(), month(), day()); }

std::optional<DateTime> DateTime::Parse(std::string_view text, Kind kind) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string_view datePart = text, timePart;
    if (auto sep = text.find_first_of(" T"); sep != std::string_view::npos) {
        datePart = text.substr(0, sep);
        timePart = text.substr(sep + 1);
    }
    // The length is tested first so that the fixed positions below can be indexed. Slashes mean
    // month first: "03/04/2024" is March 4.
    if (datePart.size() == 10 && datePart[2] == '/' && datePart[5] == '/') {
        if (!ReadInt(datePart.substr(0, 2), mo) || !ReadInt(datePart.substr(3, 2), d) ||
            !ReadInt(datePart.substr(6, 4), y))
            return std::nullopt;
    } else if (datePart.size() == 10 && datePart[4] == '-' && datePart[7] == '-') {
        if (!ReadInt(datePart.substr(0, 4), y) || !ReadInt(datePart.substr(5, 2), mo) ||
            !ReadInt(datePart.substr(8, 2), d))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // An empty time part leaves midnight, also when the text ends right after the separator.
    if (!timePart.empty()) {
        if (timePart.size() != 8 || timePart[2] != ':' || timePart[5] != ':' || !ReadInt(timePart.substr(0, 2), h) ||
            !ReadInt(timePart.substr(3, 2), mi) || !ReadInt(timePart.substr(6, 2), s))
            return std::nullopt;
    }
    auto ymd = date::year(y) / mo / d;
    // ok() rejects days that the month lacks, such as February 30, but accepts year 0, hence the
    // separate test on y.
    if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return Civil(y, mo, d, h, mi, s, kind);
}

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time of day, as the reward layer keeps them: wall-clock milliseconds in
// the frame of its kind (UTC, or the device's local zone). Conversions between the two go
// through the time zone database, so daylight-saving steps are honoured.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    int64_t wallMs = kMinWallMs;  // milliseconds since 1970-01-01 00:00 of this kind's clock
    Kind kind = Kind::Unspecified;

    static constexpr int64_t kMinWallMs = -62135596800000;  // 0001-01-01 00:00:00
    static DateTime MinValue() { return {}; }
    static DateTime FromUnixMs(int64_t ms, Kind kind = Kind::Utc) { return {ms, kind}; }
    static DateTime Civil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          Kind kind = Kind::Unspecified);
    static DateTime UtcNow();
    static DateTime Now();  // local
    // The wall clock UtcNow reads, as Unix milliseconds: the system clock unless a host gives
    // its own (a test's machine clock); an empty function goes back to the system clock.
    static void SetClock(std::function<int64_t()> utcMs);

    bool isMin() const { return wallMs == kMinWallMs; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int dayOfWeek() const;  // Sunday 0 ... Saturday 6
    int dayOfYear() const;  // 1..366
    DateTime Date() const;  // the same day at 00:00
    // The whole date as one number: days since 1970-01-01 on this kind's clock. Two dates are the
    // same day exactly when their numbers are equal (a day of the month or of the year repeats).
    int64_t DayNumber() const {
        int64_t ms = Date().wallMs;
        return ms >= 0 ? ms / 86'400'000 : -((-ms + 86'399'999) / 86'400'000);
    }
    DateTime AddDays(int64_t days) const { return {wallMs + days * 86'400'000, kind}; }
    DateTime AddSeconds(double s) const { return {wallMs + static_cast<int64_t>(s * 1000), kind}; }
    DateTime AddMonths(int months) const;

    // Unspecified counts as UTC, as the usual runtime does.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    // The instant in Unix milliseconds.
    int64_t ToUnixMs() const { return ToUtc().wallMs; }

    // "MM/dd/yyyy HH:mm:ss", the invariant culture's general form (what storage keeps).
    std::string ToInvariantString() const;
    // "yyyy-MM-dd".
    std::string ToDateString() const;
    // Reads the invariant general form, "yyyy-MM-dd[ HH:mm:ss]" or "yyyy-MM-ddTHH:mm:ss"; the
    // result has the given kind. nullopt when the text is not such a date.
    static std::optional<DateTime> Parse(std::string_view text, Kind kind = Kind::Local);

    bool operator==(const DateTime& o) const = default;
    bool SameDate(const DateTime& o) const { return year() == o.year() && month() == o.month() && day() == o.day(); }

    // Tests (and a device with an unusable zone database) can choose the local zone by name;
    // empty = the system's zone.
    static void SetLocalZone(std::string zoneName);
};

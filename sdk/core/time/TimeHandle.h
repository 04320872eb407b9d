#pragma once
#include <string>

#include "foundation/DateTime.h"

namespace Zorvik::Marlo::QzSDK {

// Millisecond stamps and a minutes:seconds text. Stamps are Unix milliseconds, counted in UTC
// so a daylight-saving step never skews them.
class TimeHandle {
public:
    static constexpr const char* kLeading = "";
    static constexpr const char* kPad = "0";
    static constexpr const char* kSeparator = ":";

    static TimeHandle& Instance();

    // 1970-01-01 00:00 UTC in the device's local time.
    DateTime startTime;

    TimeHandle();

    // "mm:ss" with minutes and seconds padded to two digits (more minutes as they come).
    std::string ParseSecond(int second) const;
    double GetTimestamp() const;
    DateTime GetDateTimeByTimestamp(double timeStamp) const;
    double GetTimeSince1970(const DateTime& dateTime) const;
    // The wall-clock time now in the zone `zone`, as milliseconds since 1970-01-01 00:00 of that
    // wall clock; an unknown zone answers the UTC stamp.
    double GetTimeStampByZone(const std::string& zone) const;
};

}  // namespace Zorvik::Marlo::QzSDK

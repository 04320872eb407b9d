#pragma once
#include <cstdint>

#include "foundation/DateTime.h"

namespace Zorvik::Marlo::QzSDK {

// Seconds since 1970-01-01 and date-times, without time-zone conversion.
class TimeUtil {
public:
    // 1970-01-01 00:00:00 plus `seconds`, read as UTC.
    static DateTime ToDateTime(int64_t seconds) { return DateTime::FromUnixMs(seconds * 1000, DateTime::Kind::Utc); }
    // Whole milliseconds from 1970-01-01 00:00:00 to the wall-clock time of `dateTime`.
    static int64_t ToTimeStamp(const DateTime& dateTime) { return dateTime.wallMs; }
};

}  // namespace Zorvik::Marlo::QzSDK

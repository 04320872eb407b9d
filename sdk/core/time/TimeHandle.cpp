#include "sdk/core/time/TimeHandle.h"

#include <date/tz.h>

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace Zorvik::Marlo::QzSDK {

TimeHandle& TimeHandle::Instance() { return engine::StaticInstance<TimeHandle>::Get(); }

TimeHandle::TimeHandle() : startTime(DateTime::FromUnixMs(0, DateTime::Kind::Utc).ToLocal()) {}

std::string TimeHandle::ParseSecond(int second) const {
    int minutes = second / 60;
    int seconds = second % 60;
    std::string text = kLeading;
    if (second < 600) text += kPad;
    text += std::to_string(minutes);
    text += kSeparator;
    if (seconds <= 9) text += kPad;
    text += std::to_string(seconds);
    return text;
}

double TimeHandle::GetTimestamp() const { return static_cast<double>(DateTime::UtcNow().ToUnixMs()); }

DateTime TimeHandle::GetDateTimeByTimestamp(double timeStamp) const {
    return DateTime::FromUnixMs(static_cast<int64_t>(timeStamp), DateTime::Kind::Utc).ToLocal();
}

double TimeHandle::GetTimeSince1970(const DateTime& dateTime) const {
    return static_cast<double>(dateTime.ToUnixMs());
}

double TimeHandle::GetTimeStampByZone(const std::string& zone) const {
    using namespace std::chrono;
    auto now = floor<milliseconds>(system_clock::now());
    try {
        const date::time_zone* tz = date::locate_zone(zone);
        auto local = tz->to_local(now);
        return static_cast<double>(local.time_since_epoch().count());
    } catch (const std::exception& e) {
        engine::Log::Warning("[TimeHandle] unknown time zone {}: {}", zone, e.what());
        return static_cast<double>(now.time_since_epoch().count());
    }
}

}  // namespace Zorvik::Marlo::QzSDK

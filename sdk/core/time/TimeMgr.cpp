#include "sdk/core/time/TimeMgr.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "sdk/core/time/TimeUtil.h"

namespace Zorvik::Marlo::QzSDK {

TimeMgr& TimeMgr::Instance() { return engine::StaticInstance<TimeMgr>::Get(); }

void TimeMgr::SyncTime(int64_t seconds) { SyncTime(TimeUtil::ToDateTime(seconds)); }

void TimeMgr::SyncTime(const DateTime& dt) {
    m_NetTime = dt.ToUtc();
    m_LastSyncTime = engine::Time::realtimeSinceStartup();
    synced_ = true;
}

DateTime TimeMgr::NowTime() const {
    if (!isUseNetTime) return DateTime::Now();
    return m_NetTime.AddSeconds(engine::Time::realtimeSinceStartup() - m_LastSyncTime);
}

int64_t TimeMgr::NowUnixSeconds() const {
    DateTime now = synced_ ? NowTime() : DateTime::UtcNow();
    int64_t ms = now.ToUnixMs();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

bool TimeMgr::IsFirstDay(int64_t seconds, int32_t isLocalZone) {
    if (seconds <= 0) return false;
    if (!engine::Prefs::HasKey(kFirstDayKey)) {
        engine::Prefs::SetString(kFirstDayKey, std::to_string(seconds));
        return false;
    }
    std::string stored = engine::Prefs::GetString(kFirstDayKey);
    int64_t firstSeconds = 0;
    auto r = std::from_chars(stored.data(), stored.data() + stored.size(), firstSeconds);
    if (r.ec != std::errc() || r.ptr != stored.data() + stored.size()) {
        // An unreadable entry is rewritten, as a first call would.
        engine::Prefs::SetString(kFirstDayKey, std::to_string(seconds));
        return false;
    }
    DateTime first = TimeUtil::ToDateTime(firstSeconds);
    DateTime now = NowTime();
    if (isLocalZone == 1) {
        first = first.ToLocal();
        now = now.ToLocal();
    }
    engine::Log::Info("[TimeMgr] first day {} now {} local {}", first.ToInvariantString(), now.ToInvariantString(),
                      isLocalZone);
    return !first.SameDate(now);
}

}  // namespace Zorvik::Marlo::QzSDK

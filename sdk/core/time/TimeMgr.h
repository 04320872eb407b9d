#pragma once
#include <cstdint>

#include "foundation/DateTime.h"

namespace Zorvik::Marlo::QzSDK {

// The reward core's server clock: the server time of the last sync plus the engine's real time
// elapsed since, so changing the device clock changes nothing.
class TimeMgr {
public:
    static constexpr const char* kFirstDayKey = "qz_time_first_day";

    static TimeMgr& Instance();

    bool isUseNetTime = true;

    // Server time in whole seconds since the Unix epoch.
    void SyncTime(int64_t seconds);
    void SyncTime(const DateTime& dt);
    bool synchronised() const { return synced_; }

    // UTC; before the first sync, the minimum date plus the time since the sync base.
    DateTime NowTime() const;
    // The server's Unix time in whole seconds; the device clock until the first sync (so a
    // signature made before login is still a plausible time).
    int64_t NowUnixSeconds() const;

    // False for seconds <= 0. The first positive call stores `seconds` and answers false; later
    // calls answer whether the date of NowTime differs from the stored one's (in the device's
    // zone when isLocalZone is 1, else in UTC). Whole dates are compared, year included.
    bool IsFirstDay(int64_t seconds, int32_t isLocalZone);

private:
    DateTime m_NetTime = DateTime::MinValue();
    double m_LastSyncTime = 0;
    bool synced_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK

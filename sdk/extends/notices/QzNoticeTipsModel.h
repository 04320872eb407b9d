#pragma once
#include <cstdint>
#include <string>

#include "sdk/core/config/QzEnterSdkConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The marquee text of the run, as the extension configuration gave it at start-up; a strip
// made later (another screen) takes it when it is enabled. Reset with the statics.
class QzNoticeTipsModel {
public:
    static QzNoticeTipsModel& Instance();

    std::string content;
    // Seconds from the start of one pass to the start of the next; 0: no marquee.
    int32_t interval = 0;

    // Keeps the configuration's text and interval when the announcement switch is on, and
    // hands them to the strip on screen, if any.
    void ReqCallBack(const QzSDK::QzAnnounceMarqueeConfig& config);

    // The configuration's interval as kept: 0 unless positive, at most the 32-bit limit (a
    // wrapped or negative value would restart a pass every frame).
    static int32_t CutInterval(int64_t interval);
};

}  // namespace Zorvik::Marlo::QzSDKExtends

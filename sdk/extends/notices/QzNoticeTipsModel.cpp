/*
 * Keeps the marquee's text and interval in one object made on first use: ReqCallBack stores them
 * while the announcement switch is on and passes them to the live strip, and a strip enabled later
 * reads the same fields.
 */
#include "sdk/extends/notices/QzNoticeTipsModel.h"

#include <limits>
#include <memory>

#include "engine/core/Statics.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/notices/QzNoticeTips.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

std::unique_ptr<QzNoticeTipsModel>& Slot() {
    static std::unique_ptr<QzNoticeTipsModel> slot;
    return slot;
}

engine::StaticReset resetModel([] { Slot().reset(); });

}  // namespace

QzNoticeTipsModel& QzNoticeTipsModel::Instance() {
    if (!Slot()) Slot() = std::make_unique<QzNoticeTipsModel>();
    return *Slot();
}

int32_t QzNoticeTipsModel::CutInterval(int64_t interval) {
    if (interval <= 0) return 0;
    // Clamped, not just cast: 4294967297 would otherwise keep its low 32 bits and become 1 second.
    if (interval > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(interval);
}

void QzNoticeTipsModel::ReqCallBack(const QzSDK::QzAnnounceMarqueeConfig& config) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::Announce)) return;
    content = config.content;
    interval = CutInterval(config.interval);
    if (QzNoticeTips* strip = QzNoticeTips::Instance()) strip->Init(content, interval);
}

}  // namespace Zorvik::Marlo::QzSDKExtends

#include "sdk/extends/score/UserScoreInfo.h"

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {
std::optional<QzAdRebateCoinInfo>& Record() {
    static std::optional<QzAdRebateCoinInfo> record;
    return record;
}
engine::StaticReset resetCoinInfo([] { Record().reset(); });
}  // namespace

std::optional<QzAdRebateCoinInfo>& UserScoreInfo::coinInfo() { return Record(); }

}  // namespace Zorvik::Marlo::QzSDKExtends

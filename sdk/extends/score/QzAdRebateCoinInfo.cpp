/*
 * Turns the bonus pool's JSON reply into a record, or into nullopt when the reply cannot be read.
 */
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDKExtends {

std::optional<QzAdRebateCoinInfo> QzAdRebateCoinInfo::FromJson(const nlohmann::json& data) {
    using JsonFields::Read;
    if (!data.is_object()) return std::nullopt;
    QzAdRebateCoinInfo info;
    // A boolean is mapped by hand since `take` is a number: with todayBonus 5 and yesterdayBonus
    // 3, true gives 1 and DisplayedBonus 5, false gives 0 and 8.
    if (auto take = data.find("take"); take != data.end() && take->is_boolean()) {
        info.take = take->get<bool>() ? 1 : 0;
    } else if (!Read(data, "take", info.take)) {
        return std::nullopt;
    }
    bool ok = Read(data, "coin", info.coin) && Read(data, "todayBonus", info.todayBonus) &&
              Read(data, "yesterdayBonus", info.yesterdayBonus) && Read(data, "minAmount", info.minAmount) &&
              Read(data, "maxAmminAmountount", info.maxAmminAmountount) && Read(data, "rate", info.rate) &&
              Read(data, "curTime", info.curTime) && Read(data, "isLocalZone", info.isLocalZone);
    if (!ok) return std::nullopt;
    return info;
}

}  // namespace Zorvik::Marlo::QzSDKExtends

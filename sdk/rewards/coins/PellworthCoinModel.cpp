/*
 * Turns a JSON object into one coin account, checking types first and then ranges. The range test
 * is written as a negated comparison so that NaN fails it as well; convertCoin and the display
 * text are kept as sent.
 */
#include "sdk/rewards/coins/PellworthCoinModel.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<PellworthCoinModel> PellworthCoinModel::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    PellworthCoinModel out;
    if (!JsonFields::Read(json, "coin", out.coin) || !JsonFields::Read(json, "sysCode", out.sysCode) ||
        !JsonFields::Read(json, "totalAdd", out.totalAdd) || !JsonFields::Read(json, "convertCoin", out.convertCoin) ||
        !JsonFields::Read(json, "balance", out.balance))
        return std::nullopt;
    // A balance is never negative: such a record is broken, not shown.
    if (!(out.coin >= 0) || !(out.totalAdd >= 0)) return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

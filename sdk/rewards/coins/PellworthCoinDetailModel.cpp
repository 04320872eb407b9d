/*
 * Turns a JSON object into one ledger operation, or into nothing if a member cannot be read; the
 * amounts before, after and operated are each kept as sent, none derived from another.
 */
#include "sdk/rewards/coins/PellworthCoinDetailModel.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<PellworthCoinDetailModel> PellworthCoinDetailModel::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    PellworthCoinDetailModel out;
    if (!JsonFields::Read(json, "backup", out.backup) || !JsonFields::Read(json, "requestNo", out.requestNo) ||
        !JsonFields::Read(json, "beforeCoin", out.beforeCoin) || !JsonFields::Read(json, "actualCoin", out.actualCoin) ||
        !JsonFields::Read(json, "operateCoin", out.operateCoin))
        return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

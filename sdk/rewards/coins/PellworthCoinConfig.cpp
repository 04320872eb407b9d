/*
 * Turns a JSON object into the description of one coin system, filling a local record that is
 * returned only once all five members have been read without a type error.
 */
#include "sdk/rewards/coins/PellworthCoinConfig.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<PellworthCoinConfig> PellworthCoinConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    PellworthCoinConfig out;
    if (!JsonFields::Read(json, "configName", out.configName) || !JsonFields::Read(json, "icon", out.icon) ||
        !JsonFields::Read(json, "sysCode", out.sysCode) || !JsonFields::Read(json, "withdrawAble", out.withdrawAble) ||
        !JsonFields::Read(json, "convertCoin", out.convertCoin))
        return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

#include "sdk/rewards/claims/VyBoxConfig.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyBoxConfig::Read(const nlohmann::json& json, VyBoxConfig& out) {
    VyBoxConfig c;
    if (!ReadCommon(json, c) || !JsonFields::Read(json, "firstTimes", c.firstTimes)) return false;
    out = std::move(c);
    return true;
}

std::optional<VyData_Box> VyData_Box::FromJson(const nlohmann::json& json) {
    VyData_Box out;
    if (!ReadCommon(json, out) || !JsonFields::ReadRecord(json, "config", out.config, VyBoxConfig::Read))
        return std::nullopt;
    return out;
}

std::optional<VyData_ScratchCard> VyData_ScratchCard::FromJson(const nlohmann::json& json) {
    VyData_ScratchCard out;
    if (!ReadCommon(json, out) || !JsonFields::ReadRecord(json, "config", out.config, VyAward::Read))
        return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

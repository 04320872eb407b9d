/*
 * Extends the common reward read with the step scores; if either part fails, the caller gets no
 * record at all.
 */
#include "sdk/rewards/claims/VyData_Achievement.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<VyData_Achievement> VyData_Achievement::FromJson(const nlohmann::json& json) {
    VyData_Achievement out;
    if (!ReadCommon(json, out) || !JsonFields::ReadRecord(json, "config", out.config, VyAchievementConfig::Read))
        return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

/*
 * Reads sign-in data from JSON on an all-or-nothing basis: a failed field read rejects the whole
 * record instead of yielding a partly filled one.
 */
#include "sdk/rewards/signin/VySignConfig.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VySignConfig::Read(const nlohmann::json& json, VySignConfig& out) {
    if (!json.is_object()) return false;
    VySignConfig c;
    if (!JsonFields::Read(json, "currentDay", c.currentDay) || !JsonFields::Read(json, "checkedToday", c.checkedToday) ||
        !JsonFields::ReadList(json, "awards", c.awards, VyAward::Read))
        return false;
    // Assigned only after each read succeeded, so on false the caller's out is unchanged.
    out = std::move(c);
    return true;
}

std::optional<VyData_Sign> VyData_Sign::FromJson(const nlohmann::json& json) {
    VyData_Sign out;
    if (!ReadCommon(json, out) || !JsonFields::ReadRecord(json, "config", out.config, VySignConfig::Read)) return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

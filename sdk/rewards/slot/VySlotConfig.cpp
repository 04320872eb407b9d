/*
 * Parses the slot's award list and its reward record from JSON, reporting bad input by return
 * value.
 */
#include "sdk/rewards/slot/VySlotConfig.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VySlotConfig::Read(const nlohmann::json& json, VySlotConfig& out) {
    if (!json.is_object()) return false;
    VySlotConfig c;
    if (!JsonFields::ReadList(json, "awards", c.awards, VyAward::Read)) return false;
    // Assigned only after the whole list has been read, so a failed read leaves out unchanged.
    out = std::move(c);
    return true;
}

std::optional<VyData_Slot> VyData_Slot::FromJson(const nlohmann::json& json) {
    VyData_Slot out;
    if (!ReadCommon(json, out) || !JsonFields::ReadRecord(json, "config", out.config, VySlotConfig::Read)) return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

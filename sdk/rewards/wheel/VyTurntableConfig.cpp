/*
 * Parses the wheel's award list and its reward record from JSON, with failure told by the return
 * value.
 */
#include "sdk/rewards/wheel/VyTurntableConfig.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyTurntableConfig::Read(const nlohmann::json& json, VyTurntableConfig& out) {
    if (!json.is_object()) return false;
    VyTurntableConfig c;
    if (!JsonFields::ReadList(json, "awards", c.awards, VyAward::Read)) return false;
    // The list is read into a local first, so out keeps its old content when reading fails.
    out = std::move(c);
    return true;
}

std::optional<VyData_Turntable> VyData_Turntable::FromJson(const nlohmann::json& json) {
    VyData_Turntable out;
    if (!ReadCommon(json, out) || !JsonFields::ReadRecord(json, "config", out.config, VyTurntableConfig::Read)) return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

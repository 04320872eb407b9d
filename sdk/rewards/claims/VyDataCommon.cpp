/*
 * Builds the shared reward record from JSON; ReadCommon fills a record the caller owns, which lets
 * derived records reuse it.
 */
#include "sdk/rewards/claims/VyDataCommon.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyDataCommon::ReadCommon(const nlohmann::json& json, VyDataCommon& out) {
    if (!json.is_object()) return false;
    // Reading stops at the first failure, when earlier members may already be set.
    return JsonFields::ReadRecord(json, "award", out.award, VyAward::Read) &&
           JsonFields::ReadRecord(json, "userCoin", out.userCoin, VyUserCoin::Read) &&
           JsonFields::ReadRecord(json, "ads", out.ads, VyAds::Read);
}

std::optional<VyDataCommon> VyDataCommon::FromJson(const nlohmann::json& json) {
    VyDataCommon out;
    if (!ReadCommon(json, out)) return std::nullopt;
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK

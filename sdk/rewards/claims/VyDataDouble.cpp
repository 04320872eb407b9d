/*
 * Reads the reply to a doubling and merges it into the reward record already held.
 */
#include "sdk/rewards/claims/VyDataDouble.h"

#include "foundation/JsonFields.h"
#include "sdk/rewards/claims/VyDataCommon.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<VyDataDouble> VyDataDouble::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    VyDataDouble out;
    if (!JsonFields::ReadRecord(json, "award", out.award, VyAward::Read) ||
        !JsonFields::ReadRecord(json, "userCoin", out.userCoin, VyUserCoin::Read))
        return std::nullopt;
    if (!out.award || !out.userCoin) return std::nullopt;
    return out;
}

void VyDataDouble::ApplyTo(VyDataCommon& data) const {
    // Checked before any change, so `data` is never half updated.
    if (!data.award || !award || !userCoin) return;
    data.award->amount += award->amount;
    data.award->doubles = 0;
    // Replaced, not added: the new account already counts the extra award.
    data.userCoin = userCoin;
}

}  // namespace Zorvik::Marlo::QzSDK

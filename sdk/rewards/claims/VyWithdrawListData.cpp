/*
 * Reads the withdrawal lists and the settlement record from JSON. Both FromJson functions fill a
 * local record and return it only if every read succeeds, while VyWithdrawInfo::Read serves as the
 * entry reader for the four lists.
 */
#include "sdk/rewards/claims/VyWithdrawListData.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyWithdrawInfo::Read(const nlohmann::json& json, VyWithdrawInfo& out) {
    if (!json.is_object()) return false;
    VyWithdrawInfo w;
    if (!JsonFields::Read(json, "id", w.id) || !JsonFields::Read(json, "amount", w.amount)) return false;
    // Assigned last, so a failed entry leaves `out` as it was.
    out = w;
    return true;
}

std::optional<VyWithdrawListData> VyWithdrawListData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    VyWithdrawListData d;
    // The four lists stand or fall together: one that cannot be read discards the points and the
    // rate too.
    if (!JsonFields::Read(json, "userPoints", d.userPoints) || !JsonFields::Read(json, "exchangeRate", d.exchangeRate) ||
        !JsonFields::ReadList(json, "amazonPointsWithdrawList", d.amazonPointsWithdrawList, VyWithdrawInfo::Read) ||
        !JsonFields::ReadList(json, "cashAppPointsWithdrawList", d.cashAppPointsWithdrawList, VyWithdrawInfo::Read) ||
        !JsonFields::ReadList(json, "pointsWithdrawList", d.pointsWithdrawList, VyWithdrawInfo::Read) ||
        !JsonFields::ReadList(json, "paypalPointsWithdrawList", d.paypalPointsWithdrawList, VyWithdrawInfo::Read))
        return std::nullopt;
    return d;
}

std::optional<SDKSettlementData> SDKSettlementData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    SDKSettlementData d;
    if (!JsonFields::Read(json, "sysCode", d.sysCode) || !JsonFields::Read(json, "award", d.award) ||
        !JsonFields::Read(json, "video", d.video))
        return std::nullopt;
    return d;
}

}  // namespace Zorvik::Marlo::QzSDK

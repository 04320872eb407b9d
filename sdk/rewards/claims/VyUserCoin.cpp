/*
 * Reads a coin account from JSON and hands it over only when it is whole.
 */
#include "sdk/rewards/claims/VyUserCoin.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyUserCoin::Read(const nlohmann::json& json, VyUserCoin& out) {
    if (!json.is_object()) return false;
    // Filled locally so that a failed read leaves `out` untouched. The checks below also turn away
    // NaN.
    VyUserCoin c;
    if (!JsonFields::Read(json, "sysCode", c.sysCode) || !JsonFields::Read(json, "prdId", c.prdId) ||
        !JsonFields::Read(json, "deviceId", c.deviceId) || !JsonFields::Read(json, "coin", c.coin) ||
        !JsonFields::Read(json, "totalAdd", c.totalAdd))
        return false;
    // A balance is never negative.
    if (!(c.coin >= 0) || !(c.totalAdd >= 0)) return false;
    out = std::move(c);
    return true;
}

}  // namespace Zorvik::Marlo::QzSDK

#include "sdk/rewards/claims/VyAward.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyAward::Read(const nlohmann::json& json, VyAward& out) {
    if (!json.is_object()) return false;
    VyAward a;
    if (!JsonFields::Read(json, "id", a.id) || !JsonFields::Read(json, "sysCode", a.sysCode) ||
        !JsonFields::Read(json, "sysName", a.sysName) || !JsonFields::Read(json, "sysIcon", a.sysIcon) ||
        !JsonFields::Read(json, "coinCode", a.coinCode) || !JsonFields::Read(json, "coinRuleName", a.coinRuleName) ||
        !JsonFields::Read(json, "amount", a.amount) || !JsonFields::Read(json, "doubles", a.doubles))
        return false;
    // An award is never negative: such a reply is broken, not a debit.
    if (!(a.amount >= 0)) return false;
    out = std::move(a);
    return true;
}

}  // namespace Zorvik::Marlo::QzSDK

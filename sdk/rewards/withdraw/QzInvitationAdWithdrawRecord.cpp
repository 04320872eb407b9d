#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDKExtends {

std::optional<QzInvitationAdWithdrawRecord> QzInvitationAdWithdrawRecord::FromJson(const nlohmann::json& data) {
    using JsonFields::Read;
    if (!data.is_object()) return std::nullopt;
    QzInvitationAdWithdrawRecord record;
    auto bean = [](const nlohmann::json& b, QzInvitationAdWithdrawRecord_beanList& out) {
        return Read(b, "amount", out.amount) && Read(b, "autoCheckStatus", out.autoCheckStatus) &&
               Read(b, "ctime", out.ctime) && Read(b, "manualCheckStatus", out.manualCheckStatus) &&
               Read(b, "remark", out.remark) && Read(b, "rewardType", out.rewardType) &&
               Read(b, "transferRemark", out.transferRemark) && Read(b, "transferStatus", out.transferStatus) &&
               Read(b, "transferTime", out.transferTime) && Read(b, "withdrawType", out.withdrawType);
    };
    bool ok = Read(data, "amountTotal", record.amountTotal) && JsonFields::ReadList(data, "beanList", record.beanList, bean) &&
              Read(data, "currency", record.currency) && Read(data, "symbol", record.symbol);
    if (!ok) return std::nullopt;
    return record;
}

}  // namespace Zorvik::Marlo::QzSDKExtends

#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using JsonFields::Read;

// A payout is never negative: a record that says so is broken and is not shown.
bool ReadAmount(JsonReader& r, std::string& out) {
    if (!Read(r, out)) return false;
    size_t first = out.find_first_not_of(" \t");
    return first == std::string::npos || out[first] != '-';
}

bool ReadBean(JsonReader& r, QzInvitationAdWithdrawRecord_beanList& b) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "amount") return ReadAmount(r, b.amount);
        if (key == "autoCheckStatus") return Read(r, b.autoCheckStatus);
        if (key == "ctime") return Read(r, b.ctime);
        if (key == "manualCheckStatus") return Read(r, b.manualCheckStatus);
        if (key == "remark") return Read(r, b.remark);
        if (key == "rewardType") return Read(r, b.rewardType);
        if (key == "transferRemark") return Read(r, b.transferRemark);
        if (key == "transferStatus") return Read(r, b.transferStatus);
        if (key == "transferTime") return Read(r, b.transferTime);
        if (key == "withdrawType") return Read(r, b.withdrawType);
        return r.Skip();
    });
}

bool ReadRecord(JsonReader& r, QzInvitationAdWithdrawRecord& record) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "amountTotal") return ReadAmount(r, record.amountTotal);
        if (key == "beanList") return JsonFields::ReadList(r, record.beanList, ReadBean);
        if (key == "currency") return Read(r, record.currency);
        if (key == "symbol") return Read(r, record.symbol);
        return r.Skip();
    });
}

}  // namespace

std::optional<QzInvitationAdWithdrawRecord> QzInvitationAdWithdrawRecord::Parse(std::string_view dataText) {
    return JsonFields::ParseRecord<QzInvitationAdWithdrawRecord>(dataText, ReadRecord);
}

}  // namespace Zorvik::Marlo::QzSDKExtends

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord_beanList.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The withdrawal records of the asked sources.
struct QzInvitationAdWithdrawRecord {
    std::string amountTotal;
    std::vector<QzInvitationAdWithdrawRecord_beanList> beanList;
    std::string currency;
    std::string symbol;

    // Read straight from the reply's data text (a thousand payouts are common). Total: nullopt
    // when it is not an object or a member has the wrong type; absent members keep their defaults.
    static std::optional<QzInvitationAdWithdrawRecord> Parse(std::string_view dataText);
};

}  // namespace Zorvik::Marlo::QzSDKExtends

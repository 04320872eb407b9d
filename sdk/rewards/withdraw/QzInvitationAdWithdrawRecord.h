#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord_beanList.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The withdrawal records of the asked sources.
struct QzInvitationAdWithdrawRecord {
    std::string amountTotal;
    std::vector<QzInvitationAdWithdrawRecord_beanList> beanList;
    std::string currency;
    std::string symbol;

    // Total: nullopt when the data is not an object or a member has the wrong type; absent
    // members keep their defaults.
    static std::optional<QzInvitationAdWithdrawRecord> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends

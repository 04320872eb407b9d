#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/rewards/withdraw/WithdrawAmount.h"

namespace Zorvik::Marlo::QzSDKExtends {

// One group of withdrawable amounts of the withdraw list.
struct VyData_WithdrawInfo {
    std::string businessCode;
    std::vector<WithdrawAmount> amounts;

    // The list reply's data (an array of groups). Total: nullopt when it is not an array or a
    // member has the wrong type; absent members keep their defaults. Amounts may come as
    // numbers or decimal texts.
    static std::optional<std::vector<VyData_WithdrawInfo>> ListFromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends

#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/rewards/withdraw/QzWithdrawUserInfo.h"

namespace Zorvik::Marlo::QzSDK {

// One payee account, as the pay server lists it and as a bind request sends it.
struct QzAccountInfo {
    std::string withdrawType;
    QzWithdrawUserInfo exts;

    // The account-info reply's data: an array of accounts. Total: nullopt when it is not an
    // array or an entry is not an object or has a member of the wrong type; absent members
    // read empty.
    static std::optional<std::vector<QzAccountInfo>> ListFromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDK

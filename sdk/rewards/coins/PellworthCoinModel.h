#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// One coin account of the native coin ledger.
struct PellworthCoinModel {
    double coin = 0;  // current balance
    std::string sysCode;
    double totalAdd = 0;
    double convertCoin = 0;  // the balance's converted value
    std::string balance;     // the balance as display text

    // Total: nullopt when the value is not an object or a member has the wrong type.
    static std::optional<PellworthCoinModel> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

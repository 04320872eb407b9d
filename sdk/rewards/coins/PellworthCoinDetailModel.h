#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// One operation of the native coin ledger.
struct PellworthCoinDetailModel {
    std::string backup;  // the caller's note
    std::string requestNo;
    double beforeCoin = 0;
    double actualCoin = 0;  // balance after
    double operateCoin = 0;

    // Total: nullopt when the value is not an object or a member has the wrong type.
    static std::optional<PellworthCoinDetailModel> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

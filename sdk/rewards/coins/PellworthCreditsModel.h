#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "sdk/rewards/coins/PellworthCoinConfig.h"
#include "sdk/rewards/coins/PellworthCoinDetailModel.h"

namespace Zorvik::Marlo::QzSDK {

// The native coin ledger's answer to an add or a subtract.
struct PellworthCreditsModel {
    double optCoin = 0;  // amount moved
    PellworthCoinConfig userCoin;
    PellworthCoinDetailModel userCoinDetail;

    // Total: nullopt when the value is not an object or a member (nested ones too) has the
    // wrong type.
    static std::optional<PellworthCreditsModel> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

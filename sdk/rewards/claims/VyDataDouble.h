#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "sdk/rewards/claims/VyAward.h"
#include "sdk/rewards/claims/VyUserCoin.h"

namespace Zorvik::Marlo::QzSDK {

struct VyDataCommon;

// The doubling reply: the extra award and the account after it.
struct VyDataDouble {
    std::optional<VyAward> award;
    std::optional<VyUserCoin> userCoin;

    // Total; a reply without either member reads as nothing (a doubling without them is no
    // doubling).
    static std::optional<VyDataDouble> FromJson(const nlohmann::json& json);

    // Adds the extra award to `data`, ends its offer and takes the new account. `data` must
    // hold an award.
    void ApplyTo(VyDataCommon& data) const;
};

}  // namespace Zorvik::Marlo::QzSDK

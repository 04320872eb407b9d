#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "sdk/rewards/claims/VyAward.h"
#include "sdk/rewards/claims/VyDataCommon.h"

namespace Zorvik::Marlo::QzSDK {

// The seven-day sign-in state: today's position, whether today is claimed, the day awards.
struct VySignConfig {
    int32_t currentDay = 0;
    int32_t checkedToday = 0;  // 1: today's award claimed
    std::vector<VyAward> awards;

    static bool Read(const nlohmann::json& json, VySignConfig& out);
};

// The reward record of the sign-in: the common members (flat) and its settings.
struct VyData_Sign : VyDataCommon {
    std::optional<VySignConfig> config;

    static std::optional<VyData_Sign> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

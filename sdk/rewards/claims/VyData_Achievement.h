#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "sdk/rewards/claims/VyAchievementConfig.h"
#include "sdk/rewards/claims/VyDataCommon.h"

namespace Zorvik::Marlo::QzSDK {

// The achievement record: the common reward members (flat) and the step scores.
struct VyData_Achievement : VyDataCommon {
    std::optional<VyAchievementConfig> config;

    static std::optional<VyData_Achievement> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

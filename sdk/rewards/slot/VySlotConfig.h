#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "sdk/rewards/claims/VyAward.h"
#include "sdk/rewards/claims/VyDataCommon.h"

namespace Zorvik::Marlo::QzSDK {

// The slot's picture list: one award per reel position.
struct VySlotConfig {
    std::vector<VyAward> awards;

    static bool Read(const nlohmann::json& json, VySlotConfig& out);
};

// The reward record of the slot machine: the common members (flat) and its settings.
struct VyData_Slot : VyDataCommon {
    std::optional<VySlotConfig> config;

    static std::optional<VyData_Slot> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "sdk/rewards/claims/VyAward.h"
#include "sdk/rewards/claims/VyDataCommon.h"

namespace Zorvik::Marlo::QzSDK {

// The lucky wheel's segments, one award each.
struct VyTurntableConfig {
    std::vector<VyAward> awards;

    static bool Read(const nlohmann::json& json, VyTurntableConfig& out);
};

// The reward record of the lucky wheel: the common members (flat) and its settings.
struct VyData_Turntable : VyDataCommon {
    std::optional<VyTurntableConfig> config;

    static std::optional<VyData_Turntable> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "sdk/rewards/claims/VyDataCommon.h"

namespace Zorvik::Marlo::QzSDK {

// A box's reward settings: the common reward members and the first-time rule.
struct VyBoxConfig : VyDataCommon {
    int32_t firstTimes = 0;

    static bool Read(const nlohmann::json& json, VyBoxConfig& out);
};

// The reward record of a box: the common members (flat) and the box's settings.
struct VyData_Box : VyDataCommon {
    std::optional<VyBoxConfig> config;

    static std::optional<VyData_Box> FromJson(const nlohmann::json& json);
};

// The scratch card's reward record: the common members (flat) and the card's award.
struct VyData_ScratchCard : VyDataCommon {
    std::optional<VyAward> config;

    static std::optional<VyData_ScratchCard> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK

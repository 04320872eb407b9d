#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Zorvik::Marlo::QzSDK {

// The achievement steps: one score per step.
struct VyAchievementConfig {
    std::vector<int32_t> scores;

    static bool Read(const nlohmann::json& json, VyAchievementConfig& out);
};

}  // namespace Zorvik::Marlo::QzSDK

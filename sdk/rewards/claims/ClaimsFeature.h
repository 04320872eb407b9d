#pragma once
#include <cstdint>
#include <functional>

#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// Reward claims: the reward page, the settlement page with the shared reward records,
// achievements and the novice-task reward page; the gateway's two achievement operations.
struct ClaimsFeature {
    // Operation names and signatures (the game's gateway calls them).
    static constexpr const char* kGetAchieveData = "GetAchieveData";
    using GetAchieveData = void(std::function<void(int32_t)> result);
    static constexpr const char* kShowAchieveReward = "ShowAchieveReward";
    using ShowAchieveReward = void(std::function<void()> result);

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK

#pragma once
#include <cstdint>
#include <functional>

#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// Reward claims: the reward page, the settlement page with the shared reward records,
// achievements and the novice-task reward page; the gateway's two achievement operations.
struct ClaimsFeature {
    static constexpr const char* kId = "claims";
    // The game's gateway calls them.
    static constexpr Op<void(std::function<void(int32_t)> result)> kGetAchieveData{"GetAchieveData", "achievements"};
    static constexpr Op<void(std::function<void()> result)> kShowAchieveReward{"ShowAchieveReward", "achievements"};

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK

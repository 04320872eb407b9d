#pragma once
#include <string>

#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/ads/AdRebateModel.h"

namespace Zorvik::Marlo::QzSDK {

// Adverts and their rebates, as the gateway calls them.
struct AdsFeature {
    // Operation names and signatures.
    static constexpr const char* kPlay = "AdPlay";
    using Play = void(const std::string& adPlacement, AdType adType, BannerType bannerType, AdModel::Actions actions);
    static constexpr const char* kRebate = "AdRebate";
    using Rebate = void(AdRebateModel::Finish finish);

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK

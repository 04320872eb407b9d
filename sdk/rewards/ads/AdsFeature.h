/*
 * Declares the typed keys of the advert operations, which Describe answers with lambdas of
 * matching parameters.
 */
#pragma once
#include <string>

#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/ads/AdRebateModel.h"

namespace Zorvik::Marlo::QzSDK {

// Adverts and their rebates, as the gateway calls them.
struct AdsFeature {
    static constexpr const char* kId = "ads";
    // Unlike in AdModel::Play, the action table is not optional here; a caller without actions
    // passes an empty one.
    static constexpr Op<void(const std::string& adPlacement, AdType adType, BannerType bannerType,
                             AdModel::Actions actions)>
        kPlay{"AdPlay", "adverts"};
    static constexpr Op<void(AdRebateModel::Finish finish)> kRebate{"AdRebate", "advert rebates"};

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK

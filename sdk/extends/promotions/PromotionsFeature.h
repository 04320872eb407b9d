#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The cross-promotion pop-ups: a partner app a day and the media link, opened by their caller.
struct PromotionsFeature {
    static constexpr const char* kId = "promotions";
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends

#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The offerwall: its model, page and rows, its entrance row (badge, home pop-up), its opener
// for other families and its items for the install count.
struct OfferwallFeature {
    static constexpr const char* kId = "offerwall";
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends

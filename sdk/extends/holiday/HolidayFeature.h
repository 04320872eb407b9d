#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The holiday tree event: the tree page, its reward box and the gateway's level count.
struct HolidayFeature {
    static constexpr const char* kId = "holiday";
    // QzChristmasTaskModel.AddChristmasTaskLevel.
    static constexpr QzSDK::Op<void()> kAddChristmas{"AddChristmas", "the holiday event"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends

#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The lucky draw: its page and rules page, and its entrance row.
struct DrawsFeature {
    static constexpr const char* kId = "lucky-draw";

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends

#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The lucky draw's entrance row: the entrance reports its show; a tap opens the lucky draw
// (whatever registered its opening) and then reports the click.
struct DrawsFeature {
    static constexpr const char* kId = "lucky-draw";

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends

#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The scratch card: its page row and template, its model for the reward page's rebate step,
// the gateway's OpenScratchCard and the entrance's opener.
struct ScratchFeature {
    static constexpr const char* kId = "scratch";
    static constexpr Op<void(PageListener)> kOpen{"OpenScratchCard", "the scratch card"};

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK

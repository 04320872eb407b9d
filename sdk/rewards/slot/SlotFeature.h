#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The slot machine: its page row and template, its model for the reward page's rebate step
// and the entrance's opener. (The gateway's OpenSlot is the new lucky wheel, not this.)
struct SlotFeature {
    static constexpr const char* kId = "slot";
    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
